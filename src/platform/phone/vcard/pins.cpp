/*
 * Turns pins into text and back, as `name=hex` pairs with a space between them, where the mapping
 * table links each name to its property id.
 */
#include "platform/phone/vcard/pins.h"

#include <charconv>

#include "platform/phone/vcard/ascii.h"
#include "platform/phone/vcard/mapping.h"

namespace kivrel::platform::vcard {
namespace {

constexpr int kHexadecimal = 16;

} // namespace

Pins parse_pins(std::string_view text) {
    Pins pins;
    while (!text.empty()) {
        std::string_view pin = take_until(text, ' ');
        const std::span<const Mapping> known = mappings();
        const auto mapping = std::ranges::find(known, take_until(pin, '='), &Mapping::name);
        Fingerprint fingerprint = 0;
        const auto parsed = std::from_chars(pin.data(), pin.data() + pin.size(), fingerprint, kHexadecimal);
        // A pin with an unknown name, no digits or a number beyond 32 bits is dropped and the
        // others still count. Of two pins for one property the first stays.
        if (mapping != known.end() && parsed.ec == std::errc()) pins.emplace(mapping->id, fingerprint);
    }
    return pins;
}

std::string format_pins(const Pins& pins) {
    std::string text;
    for (const auto& [id, fingerprint] : pins) {
        // Two digits for each byte, so 8 for 32 bits: to_chars cannot run out of room.
        std::array<char, 2 * sizeof(Fingerprint)> digits{};
        char* end = std::to_chars(digits.begin(), digits.end(), fingerprint, kHexadecimal).ptr;
        text.append(text.empty() ? "" : " ").append(mapping_of(id).name).append("=").append(digits.data(), end);
    }
    return text;
}

} // namespace kivrel::platform::vcard
