/*
 * Splits what stands before a property's colon into group, name and parameters, and maps names to
 * tags. read_head walks the parameter list with Parameter::take and keeps the charset and encoding
 * it meets. The results are views into the text passed in, which must outlive them.
 */
#include "platform/phone/vcard/content_line.h"

#include <array>

#include "platform/phone/vcard/ascii.h"

namespace kivrel::platform::vcard {
namespace {

constexpr auto npos = std::string_view::npos;

struct TagName {
    std::string_view name;
    Tag tag;
};

// Order matters where a tag has several names, since name_of takes the first: Assistant is written
// as `X-EVOLUTION-ASSISTANT`. Other has no entry, so name_of must not be asked for it.
constexpr auto kTagNames = std::to_array<TagName>({
    {"TEL", Tag::Telephone},
    {"EMAIL", Tag::Email},
    {"N", Tag::Name},
    {"FN", Tag::FormattedName},
    {"BEGIN", Tag::Begin},
    {"END", Tag::End},
    {"VERSION", Tag::Version},
    {"UID", Tag::Uid},
    {"ORG", Tag::Organization},
    {"REV", Tag::Revision},
    {"URL", Tag::Url},
    {"NICKNAME", Tag::Nickname},
    {"TITLE", Tag::Title},
    {"PHOTO", Tag::Photo},
    {"AGENT", Tag::Agent},
    {"X-ABLabel", Tag::Label},
    {"X-EVOLUTION-ASSISTANT", Tag::Assistant},
    {"X-MS-ASSISTANT", Tag::Assistant},
    {"X-EVOLUTION-FILE-AS", Tag::FileAs},
    {"X-QUILLBOOK-KINDS", Tag::Pins},
});

} // namespace

Tag tag_of(std::string_view name) {
    for (const TagName& known : kTagNames) {
        if (same_word(known.name, name)) return known.tag;
    }
    return Tag::Other;
}

std::string_view name_of(Tag tag) {
    return std::ranges::find(kTagNames, tag, &TagName::tag)->name;
}

std::size_t find_unquoted(std::string_view text, char wanted) {
    bool is_quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == wanted && !is_quoted) return i;
        if (text[i] == '"') is_quoted = !is_quoted;
    }
    // A quote left open would hide the rest of the text, so the search starts over without regard
    // to quotes.
    return is_quoted ? text.find(wanted) : npos;
}

Parameter Parameter::take(std::string_view& list) {
    // The list must not be empty; its first character is the semicolon dropped here.
    // `;TYPE=CELL;PREF` gives `TYPE=CELL` and leaves `;PREF`, ready for the next call.
    list.remove_prefix(1);
    const std::string_view raw = list.substr(0, find_unquoted(list, ';'));
    list.remove_prefix(raw.size());
    const std::size_t equals = raw.find('=');
    if (equals == npos) return {raw, {}, unquoted(raw)};
    return {raw, trimmed(raw.substr(0, equals)), unquoted(raw.substr(equals + 1))};
}

bool Parameter::is_charset() const {
    return same_word(name, "CHARSET");
}

bool Parameter::is_type() const {
    return name.empty() || same_word(name, "TYPE");
}

Encoding Parameter::encoding() const {
    // A bare `BASE64` names an encoding, but `TYPE=B` does not.
    if (!name.empty() && !same_word(name, "ENCODING")) return Encoding::Plain;
    if (same_word(value, "QUOTED-PRINTABLE")) return Encoding::QuotedPrintable;
    return same_word(value, "BASE64") || same_word(value, "B") ? Encoding::Base64 : Encoding::Plain;
}

void ContentLine::read_head(std::string_view head) {
    full_name = head.substr(0, head.find(';'));
    parameters = head.substr(full_name.size());
    // Without a dot, npos plus one wraps to 0 and the whole name is looked up; `item1.TEL` looks
    // up `TEL`.
    tag = tag_of(trimmed(full_name.substr(full_name.rfind('.') + 1)));
    for (std::string_view rest = parameters; !rest.empty();) {
        const Parameter parameter = Parameter::take(rest);
        if (parameter.is_charset()) charset = parameter.value;
        // The last encoding named wins, and parameters that name none do not reset it.
        if (parameter.encoding() != Encoding::Plain) encoding = parameter.encoding();
    }
}

std::string_view ContentLine::group() const {
    const std::size_t dot = full_name.rfind('.');
    return dot == npos ? std::string_view() : full_name.substr(0, dot);
}

} // namespace kivrel::platform::vcard
