#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kivrel {

/// One code unit per byte, as Latin-1.
std::u16string to_wide(std::string_view bytes);

/// One byte per code unit, as Latin-1; none when a character has no byte.
std::optional<std::string> to_ansi(std::u16string_view text);

bool is_space(char16_t unit);

constexpr bool is_digit(char16_t unit) {
    return unit >= u'0' && unit <= u'9';
}

std::u16string_view skip_spaces(std::u16string_view text);

/// Letter case changes unit by unit, so a text keeps its length.
void to_lower_in_place(std::u16string& text);
std::u16string to_lower(std::u16string_view text);
std::u16string to_upper(std::u16string_view text);

/// What follows the prefix; none when the text does not start with it.
std::optional<std::u16string_view> strip_prefix(std::u16string_view text, std::u16string_view prefix);

/// The first `length` units, or one more where that would end in half a surrogate pair.
std::u16string_view whole_prefix(std::u16string_view text, std::size_t length);

std::u16string to_forward_slashes(std::u16string_view text);

/// Searches from the left, and never inside a replacement. An empty pattern replaces nothing.
std::u16string replace_all(std::u16string_view text, std::u16string_view pattern, std::u16string_view replacement);

std::u16string remove_chars(std::u16string_view text, std::u16string_view set);

/// Any number of texts, joined.
template <typename... Texts>
std::u16string concat(const Texts&... texts) {
    std::u16string joined;
    ((joined += texts), ...);
    return joined;
}

} // namespace kivrel
