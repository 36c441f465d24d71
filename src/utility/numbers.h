#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kivrel {

std::u16string format_int(std::int64_t value);

/// Fixed notation with six decimals, whatever the locale.
std::u16string format_double(double value);

/// The two numbers with a blank between them.
std::u16string format_pair(int x, int y);

/// Takes white space, a sign and digits off the front of `text`; without a digit, `text` stays as it was. A number too
/// large for 32 bits wraps.
std::optional<int> parse_int(std::u16string_view& text);

/// As `parse_int`, with an optional fraction and exponent.
std::optional<double> parse_double(std::u16string_view& text);

/// The number that a text starts with; what follows it is ignored.
std::optional<int> to_int(std::u16string_view text);
std::optional<double> to_double(std::u16string_view text);

} // namespace kivrel
