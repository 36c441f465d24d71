#pragma once

#include <string>

#include "platform/phone/contact_item.h"
#include "platform/phone/vcard/card.h"

namespace kivrel::platform::vcard {

/// The card's text with a storable value that has a line to itself, and with the pins that this calls for.
std::string with_field(const Card& card, const PropertyValue& value);

} // namespace kivrel::platform::vcard
