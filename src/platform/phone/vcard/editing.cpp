/*
 * Applies changes to a card by producing new text, one value at a time, and reads each result back
 * before accepting it. with_values parses the text again for each change, so the next one works on
 * the lines as they then are. with_value hands the change to the component editor or the
 * single-line editor, and one result that does not read back makes the whole call return nothing.
 * Blank cards and the REV stamp are handled apart from this.
 */
#include "platform/phone/vcard/editing.h"

#include <algorithm>
#include <ctime>

#include "platform/phone/vcard/field_editing.h"
#include "platform/phone/vcard/layout.h"
#include "platform/phone/vcard/line_writer.h"
#include "platform/phone/vcard/name_editing.h"
#include "platform/phone/vcard/splice.h"

namespace kivrel::platform::vcard {
namespace {

/// Deleting a value may bring one to light that had no property to be shown as, such as a fourth address.
bool reads_back(const Layout& before, std::string_view edited, const PropertyValue& change) {
    const Card card(edited);
    if (card.defect() != Defect::None) return false;
    const Layout after(card);
    // Looks at the other properties too, since editing one line can change which property another
    // line is shown as.
    return std::ranges::all_of(kContactProperties, [&](PropertyId id) {
        const std::u16string expected = id == change.id ? change.text : before.text(id);
        return expected.empty() || after.text(id) == expected;
    });
}

std::optional<std::string> with_value(const Card& card, const PropertyValue& value) {
    const Layout layout(card);
    const std::u16string current = layout.text(value.id);
    const PropertyValue change{value.id, storable(value.text)};
    // Compared both as given and in storable form, so a value that is already there leaves the
    // text byte for byte as it was.
    if (value.text == current || change.text == current) return std::string(card.text());

    std::string edited = mapping_of(change.id).is_component() ? with_component(card, change) : with_field(card, change);
    if (!reads_back(layout, edited, change)) return std::nullopt;
    return edited;
}

} // namespace

std::string blank_card(std::string_view uid) {
    return "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:" + std::string(uid) + "\r\nREV:\r\nN:;;;;\r\nFN:\r\nEND:VCARD\r\n";
}

bool is_blank_card(const Card& card, std::string_view uid) {
    const auto said = [](const Card& of) {
        std::vector<std::string_view> lines;
        for (const ContentLine& line : of.lines()) {
            if (line.tag != Tag::Revision) lines.push_back(line.raw);
        }
        return lines;
    };
    // Needs a name of its own: the compared views point into it after the temporary Card is gone.
    const std::string blank = blank_card(uid);
    return card.defect() == Defect::None && said(card) == said(Card(blank));
}

std::optional<std::string> with_values(const Card& card, std::span<const PropertyValue> values) {
    std::string text(card.text());
    for (auto value = values.begin(); value != values.end(); ++value) {
        // The last value given for a property counts, and earlier ones for it are skipped.
        const bool is_overruled = std::ranges::count(value + 1, values.end(), value->id, &PropertyValue::id) > 0;
        if (is_overruled) continue;
        // The temporary card borrows `text`, which is replaced only once that card is gone.
        std::optional<std::string> edited = with_value(Card(text), *value);
        if (!edited) return std::nullopt;
        text = std::move(*edited);
    }
    return text;
}

std::string with_revision(const Card& card, std::chrono::system_clock::time_point time) {
    Splice splice(card);
    if (const ContentLine* line = card.find(Tag::Revision)) {
        const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
        std::tm utc{};
        gmtime_r(&seconds, &utc);
        std::array<char, 32> stamp{};
        // 3.0 gets hyphens and colons between the digits, 2.1 and 4.0 the compact form; both are
        // in UTC, as the `Z` says.
        const char* format = card.version() == Version::V30 ? "%Y-%m-%dT%H:%M:%SZ" : "%Y%m%dT%H%M%SZ";
        std::strftime(stamp.data(), stamp.size(), format, &utc);
        splice.replace(*line, LineWriter(card).new_line(Tag::Revision, stamp.data()));
    }
    return splice.result();
}

} // namespace kivrel::platform::vcard
