/*
 * Turns the stored value of a line into text in two stages. The constructor undoes folding,
 * transfer encoding and charset, and keeps a decoded copy only if one of them changed something.
 * The backslash escapes stay until a caller asks for plain text, because separators can be told
 * from escaped characters only while the escapes are there.
 */
#include "platform/phone/vcard/line_text.h"

#include "platform/phone/vcard/ascii.h"
#include "platform/phone/vcard/charset.h"
#include "platform/phone/vcard/codecs.h"
#include "platform/system/encoding.h"

namespace kivrel::platform::vcard {
namespace {

std::optional<std::string> undo_encoding(const ContentLine& line) {
    if (line.encoding == Encoding::QuotedPrintable) return decode_quoted_printable(line.value);
    if (line.encoding == Encoding::Base64) return decode_base64(line.value);
    if (line.is_folded) return unfold(line.value);
    return std::nullopt;
}

/// One more than the text has when it ends in a backslash that escapes nothing.
std::size_t size_before(char separator, std::string_view text) {
    // A backslash takes the next character with it: in "a\;b;c" the first separator is at 4, not
    // at 2.
    std::size_t size = 0;
    while (size < text.size() && text[size] != separator) size += text[size] == '\\' ? 2 : 1;
    return size;
}

/// What a backslash and this character stand for; nothing when the backslash is just a backslash.
std::optional<char> escaped_character(char c, Version version) {
    if (c == '\\' || c == ';' || c == ',' || c == ':' || c == '"') return c;
    // In version 2.1 the backslash of "\n" is ordinary text, so both characters are kept.
    if (ascii_upper(c) == 'N' && version != Version::V21) return '\n';
    return std::nullopt;
}

} // namespace

LineText::LineText(const ContentLine* line, Version version) : version_(version) {
    if (!line) return;
    raw_ = line->value;
    decoded_ = undo_encoding(*line);
    // escaped() already gives the decoded bytes here, and the charset describes those, not the
    // encoded form.
    if (auto converted = convert_to_utf8(escaped(), line->charset)) decoded_ = std::move(converted);
}

std::u16string LineText::component(std::size_t index) const {
    std::string_view rest = escaped();
    // The limit empties the rest once the parts run out, so an index too high gives an empty text.
    for (; index > 0; --index) rest.remove_prefix(std::min(size_before(';', rest) + 1, rest.size()));
    return unescape(rest.substr(0, size_before(';', rest)));
}

std::vector<std::string> LineText::escaped_components() const {
    std::vector<std::string> components;
    for (std::string_view rest = escaped();;) {
        const std::size_t size = size_before(';', rest);
        components.emplace_back(rest.substr(0, size));
        if (size > rest.size()) components.back() += '\\'; // Or it would escape a separator put after it.
        if (size >= rest.size()) return components;
        rest.remove_prefix(size + 1);
    }
}

std::u16string LineText::unescape(std::string_view text) const {
    if (text.empty()) return {};
    if (!decoded_ && text.find('\\') == std::string_view::npos) return from_utf8(text);
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        // Drops the CR of a CRLF, so that a decoded line break becomes a single LF.
        if (text[i] == '\r' && next == '\n') continue;
        const auto escaped = text[i] == '\\' ? escaped_character(next, version_) : std::nullopt;
        plain += escaped.value_or(text[i]);
        if (escaped) ++i;
    }
    return from_utf8(plain);
}

bool is_list(std::string_view escaped) {
    return size_before(',', escaped) < escaped.size();
}

bool is_tel_uri(const LineText& text) {
    // Looks at the escaped form, so a number that LineWriter wrote as "tel\:" is not taken for an
    // address.
    return starts_with_word(text.escaped(), kTelScheme);
}

} // namespace kivrel::platform::vcard
