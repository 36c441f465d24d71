#pragma once

#include <string>
#include <string_view>

namespace kivrel::platform {

/// What is not valid in the one encoding becomes a replacement character in the other.
std::string to_utf8(std::u16string_view text);
std::u16string from_utf8(std::string_view bytes);

constexpr bool is_high_surrogate(char16_t unit) {
    return (unit & 0xFC00) == 0xD800;
}

constexpr bool is_low_surrogate(char16_t unit) {
    return (unit & 0xFC00) == 0xDC00;
}

} // namespace kivrel::platform
