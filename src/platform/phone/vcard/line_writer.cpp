/*
 * Produces the lines that go back into a card, in the form its version calls for. Text passes
 * through storable(), then escape(), which settles separators and line breaks, and then new_line()
 * or rewritten(), which add the head and choose between plain and quoted-printable. A new line is
 * written as the rewriting of an empty one, so both share the same rules for parameters, folding
 * and line endings.
 */
#include "platform/phone/vcard/line_writer.h"

#include "platform/phone/vcard/ascii.h"
#include "platform/phone/vcard/charset.h"
#include "platform/phone/vcard/codecs.h"
#include "platform/phone/vcard/line_text.h"
#include "platform/system/encoding.h"

namespace kivrel::platform::vcard {
namespace {

template <typename Unit>
bool is_control(Unit unit) {
    // Without the cast, the bytes of non-ASCII UTF-8 would be negative where char is signed, and
    // would count as controls.
    return (static_cast<std::make_unsigned_t<Unit>>(unit) < ' ' && unit != '\t') || unit == '\x7F';
}

std::string ascii_lower(std::string_view text) {
    std::string lower;
    for (const char c : text) lower += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    return lower;
}

std::string_view picture_format(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG")) return "PNG";
    if (bytes.starts_with("GIF8")) return "GIF";
    if (bytes.starts_with("BM")) return "BMP";
    if (bytes.starts_with("RIFF")) return "WEBP";
    return "JPEG";
}

/// Whether a parameter of the old line would be a lie about the new value.
bool is_outdated(const Parameter& parameter, Encoding encoding, std::string_view value, Tag tag) {
    // The new value is written as UTF-8, so a parameter that names another charset has to go.
    if (parameter.is_charset()) return !same_word(parameter.value, kUtf8);
    // An encoding may also stand as a bare word without a name. It stays only if it is the one the
    // new value uses.
    if (same_word(parameter.name, "ENCODING") || parameter.encoding() != Encoding::Plain) {
        return parameter.encoding() != encoding;
    }
    const bool says_uri = same_word(parameter.name, "VALUE") && same_word(parameter.value, "URI");
    return says_uri && tag == Tag::Telephone && !starts_with_word(value, kTelScheme);
}

} // namespace

std::u16string storable(std::u16string_view text) {
    std::u16string kept;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A CR before an LF is no break of its own and is dropped as a control character, so
        // "\r\n" gives one LF, while "\r\r" gives two.
        const bool is_break = text[i] == '\n' || (text[i] == '\r' && !text.substr(i + 1).starts_with('\n'));
        if (is_break || !is_control(text[i])) kept += is_break ? u'\n' : text[i];
    }
    return from_utf8(to_utf8(kept)); // Replaces half a surrogate pair, as writing would.
}

std::string LineWriter::escape(std::u16string_view text, Tag tag, std::string_view former) const {
    const bool is_old = version_ == Version::V21;
    const bool is_verbatim = is_old || tag == Tag::Url;
    const bool stays_list = (tag == Tag::Name || tag == Tag::Nickname) && is_list(former);
    const bool escapes_comma = !is_verbatim && !stays_list;
    // In N and ORG a bare semicolon would begin the next component, so it is escaped there even in
    // version 2.1.
    const bool escapes_semicolon = !is_verbatim || tag == Tag::Name || tag == Tag::Organization;
    std::string escaped;
    for (const char c : to_utf8(text)) {
        if (c == '\n') {
            // Version 2.1 gets a real line break, which rewritten() sees as a control character
            // and therefore writes as quoted-printable.
            escaped += is_old ? "\r\n" : "\\n";
            continue;
        }
        if (c == '\\' || (c == ',' && escapes_comma) || (c == ';' && escapes_semicolon)) escaped += '\\';
        escaped += c;
    }
    // A number that begins like a tel: address would be read as one, and lose its first four characters.
    if (tag == Tag::Telephone && starts_with_word(escaped, kTelScheme)) escaped.insert(kTelScheme.size() - 1, "\\");
    return escaped;
}

std::string LineWriter::new_line(Tag tag, std::string_view escaped, std::string_view types) const {
    const std::string parameters = type_parameters(types);
    // The line has no raw text, which tells rewritten() to use the card's line ending.
    return rewritten({.full_name = name_of(tag), .parameters = parameters, .tag = tag}, escaped);
}

std::string LineWriter::rewritten(const ContentLine& line, std::string_view escaped) const {
    const bool is_old = version_ == Version::V21;
    // A line that was quoted-printable stays so, even if the new value would not need it. A base64
    // line becomes plain unless the value itself calls for quoting.
    const bool is_quoted = line.encoding == Encoding::QuotedPrintable || (is_old && !is_ascii(escaped)) ||
                           std::ranges::any_of(escaped, is_control<char>);
    const Encoding encoding = is_quoted ? Encoding::QuotedPrintable : Encoding::Plain;

    std::string head(line.full_name);
    for (std::string_view rest = line.parameters; !rest.empty();) {
        const Parameter parameter = Parameter::take(rest);
        if (!is_outdated(parameter, encoding, escaped, line.tag)) head.append(";").append(parameter.raw);
    }
    // A charset that already says UTF-8 was kept by the loop above, and must not be added twice.
    if (is_quoted && !is_ascii(escaped) && !same_word(line.charset, kUtf8)) head.append(";CHARSET=").append(kUtf8);
    if (is_quoted && line.encoding != encoding) head += ";ENCODING=QUOTED-PRINTABLE";
    head += ':';

    const std::string_view line_end = line.raw.empty() ? line_end_ : line.line_end();
    if (is_quoted) return (head + encode_quoted_printable(escaped, head.size(), line_end)).append(line_end);
    head += escaped;
    // Readers of version 2.1 disagree on whether a fold leaves a blank behind.
    return (is_old ? head : fold(head, line_end)).append(line_end);
}

std::string LineWriter::photo_line(std::string_view bytes) const {
    const std::string format(picture_format(bytes));
    std::string head = "PHOTO;ENCODING=b;TYPE=" + format + ":";
    if (version_ == Version::V21) head = "PHOTO;ENCODING=BASE64;TYPE=" + format + ":";
    if (version_ == Version::V40) head = "PHOTO:data:image/" + ascii_lower(format) + ";base64,";
    // Folded in version 2.1 as well, unlike other values: a blank left behind by a fold means
    // nothing in base64.
    std::string line = fold(head + encode_base64(bytes), line_end_).append(line_end_);
    if (version_ == Version::V21) line += line_end_; // There an empty line ends the block.
    return line;
}

// "WORK,VOICE" becomes ";TYPE=work,voice" in 4.0, ";TYPE=WORK,VOICE" in 3.0 and ";WORK;VOICE" in
// 2.1.
std::string LineWriter::type_parameters(std::string_view types) const {
    if (types.empty()) return {};
    if (version_ == Version::V40) return ";TYPE=" + ascii_lower(types);
    if (version_ == Version::V30) return ";TYPE=" + std::string(types);
    std::string parameters;
    while (!types.empty()) parameters.append(";").append(take_until(types, ','));
    return parameters;
}

} // namespace kivrel::platform::vcard
