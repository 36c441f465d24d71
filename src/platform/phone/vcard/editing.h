#pragma once

#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/phone/contact_item.h"
#include "platform/phone/vcard/card.h"

namespace kivrel::platform::vcard {

/// A vCard 3.0 that says nothing yet.
std::string blank_card(std::string_view uid);

/// Whether the card's lines are those of `blank_card` with that UID, byte for byte, whatever time its REV says.
bool is_blank_card(const Card& card, std::string_view uid);

/// The card's text with these values; an empty text deletes one. Only the lines of values that differ are touched
/// (and FN, which follows the name), and every other value stays under its property.
///
/// Nothing for a card that is so oddly written that the result would not read back like that.
std::optional<std::string> with_values(const Card& card, std::span<const PropertyValue> values);

/// The card's text with that time in REV, if it has that line.
std::string with_revision(const Card& card, std::chrono::system_clock::time_point time);

} // namespace kivrel::platform::vcard
