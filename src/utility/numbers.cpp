#include "utility/numbers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "utility/text.h"

namespace kivrel {
namespace {

bool take(std::u16string_view& text, char16_t unit) {
    if (!text.starts_with(unit)) return false;
    text.remove_prefix(1);
    return true;
}

/// Takes an optional sign, and tells whether it was a minus.
bool take_sign(std::u16string_view& text) {
    return !take(text, u'+') && take(text, u'-');
}

std::u16string_view take_digits(std::u16string_view& text) {
    const auto digits = text.substr(0, text.find_first_not_of(u"0123456789"));
    text.remove_prefix(digits.size());
    return digits;
}

template <typename Number>
Number value_of(std::u16string_view digits) {
    Number value = 0;
    for (const char16_t digit : digits) value = value * 10 + static_cast<Number>(digit - u'0');
    return value;
}

double with_fraction(double value, std::u16string_view digits) {
    double scale = 0.1;
    for (const char16_t digit : digits) {
        value += (digit - u'0') * scale;
        scale *= 0.1;
    }
    return value;
}

} // namespace

std::u16string format_int(std::int64_t value) {
    return to_wide(std::to_string(value));
}

std::u16string format_double(double value) {
    constexpr int kDecimals = 6;
    std::array<char, std::numeric_limits<double>::max_exponent10 + 2 * kDecimals> text{};
    const auto end = std::to_chars(text.begin(), text.end(), value, std::chars_format::fixed, kDecimals).ptr;
    return to_wide({text.begin(), end});
}

std::u16string format_pair(int x, int y) {
    return format_int(x) + u' ' + format_int(y);
}

std::optional<int> parse_int(std::u16string_view& text) {
    auto rest = skip_spaces(text);
    const bool negative = take_sign(rest);
    const auto digits = take_digits(rest);
    if (digits.empty()) return std::nullopt;

    text = rest;
    const auto magnitude = value_of<std::uint32_t>(digits); // unsigned, so that it may wrap
    return static_cast<int>(negative ? 0 - magnitude : magnitude);
}

std::optional<double> parse_double(std::u16string_view& text) {
    auto rest = skip_spaces(text);
    const bool negative = take_sign(rest);
    const auto whole = take_digits(rest);
    const auto fraction = take(rest, u'.') ? take_digits(rest) : u"";
    const auto exponent = take(rest, u'e') || take(rest, u'E') ? parse_int(rest) : 0;
    if ((whole.empty() && fraction.empty()) || !exponent) return std::nullopt;

    text = rest;
    const double magnitude = with_fraction(value_of<double>(whole), fraction) * std::pow(10.0, *exponent);
    return negative ? -magnitude : magnitude;
}

std::optional<int> to_int(std::u16string_view text) {
    return parse_int(text);
}

std::optional<double> to_double(std::u16string_view text) {
    return parse_double(text);
}

} // namespace kivrel
