#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/phone/vcard/card.h"

namespace kivrel::platform::vcard {

/// The bytes of the first photo that the card holds itself. One that it only links to is never fetched or touched.
std::optional<std::string> photo_of(const Card& card);

/// The card's text with these bytes as its photo; nothing when a stray line would run into them.
std::optional<std::string> with_photo(const Card& card, std::string_view bytes);

/// Only the one that is shown goes; a second then comes to light.
std::string without_photo(const Card& card);

} // namespace kivrel::platform::vcard
