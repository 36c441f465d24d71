#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "platform/phone/contact_item.h"

namespace kivrel::platform::vcard {

/// Stands for the type and the text of a line.
using Fingerprint = std::uint32_t;

/// Which lines are shown as which properties, where their types and their order would say otherwise: an Email3
/// without an Email1, or a second mobile after the first was deleted.
///
/// They have a line of their own, `X-QUILLBOOK-KINDS:Email3=5f0c21aa`, so that deleting one value touches no other
/// value's line. Other programs may reorder the card freely; when one changes a pinned value, the pin just lapses.
using Pins = std::map<PropertyId, Fingerprint>;

Pins parse_pins(std::string_view text);
std::string format_pins(const Pins& pins);

} // namespace kivrel::platform::vcard
