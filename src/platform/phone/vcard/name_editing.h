#pragma once

#include <string>

#include "platform/phone/contact_item.h"
#include "platform/phone/vcard/card.h"

namespace kivrel::platform::vcard {

/// The card's text with a storable value that is a component of N or ORG, and with FN to match.
std::string with_component(const Card& card, const PropertyValue& value);

} // namespace kivrel::platform::vcard
