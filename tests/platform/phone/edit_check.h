#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/phone/vcard/editing.h"
#include "platform/phone/vcard/layout.h"
#include "platform/phone/vcard/line_writer.h"
#include "platform/phone/vcard/photo.h"

namespace kivrel::test {

/// What is left of a card without the lines that a change of that property has any business with.
inline std::string bystanders(const platform::vcard::Card& card, const platform::vcard::Mapping& changed) {
    using platform::vcard::Tag;
    std::string text;
    for (const auto& line : card.lines()) {
        const bool follows_name = changed.is_component() && (line.tag == Tag::Name || line.tag == Tag::FormattedName);
        const bool is_involved = line.tag == changed.tag || line.tag == Tag::Pins || line.tag == Tag::Label;
        if (!follows_name && !is_involved) text += line.raw;
    }
    return text;
}

inline bool is_card_with(std::string_view text, const std::vector<platform::PropertyValue>& values) {
    const platform::vcard::Card card(text);
    return card.defect() == platform::vcard::Defect::None && platform::vcard::Layout(card).values() == values;
}

/// Makes one edit to any text at all, and says what went wrong with it, if anything did. A text that is no card and
/// a refused edit are fine: neither is ever written.
inline std::optional<std::string_view> fault_of_edit(std::string_view text, const platform::PropertyValue& change) {
    using namespace platform::vcard;
    const Card card(text);
    if (card.defect() != Defect::None) return std::nullopt;
    const Layout before(card);
    if (with_values(card, before.values()) != text) return "saving the same values changed the card";
    const std::string pictured = with_photo(card, "picture").value_or(std::string(text));
    if (!is_card_with(pictured, before.values())) return "a new photo changed a value";
    if (!is_card_with(without_photo(card), before.values())) return "removing the photo changed a value";

    const std::optional<std::string> edited = with_values(card, {&change, 1});
    if (!edited || edited == text) return std::nullopt;
    const Card result(*edited);
    if (result.defect() != Defect::None) return "the result is no card";
    const Layout after(result);
    const std::u16string stored = storable(change.text);
    if (!stored.empty() && after.text(change.id) != stored) return "the value does not read back";
    for (const auto& [id, value] : before.values()) {
        if (id != change.id && after.text(id) != value) return "another value changed";
    }
    const Mapping& mapping = mapping_of(change.id);
    if (bystanders(card, mapping) != bystanders(result, mapping)) return "another line changed";
    return std::nullopt;
}

} // namespace kivrel::test
