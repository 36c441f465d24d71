#pragma once

#include <string>
#include <string_view>

namespace kivrel::contacts {

inline constexpr int kPhoneKeyDigits = 7;

/// The last `count` digits of a number. Two numbers are the same line when their keys are equal,
/// whatever their country prefix or punctuation. A text without digits has the empty key, which is no line at all.
std::u16string phone_key(std::u16string_view number, int count = kPhoneKeyDigits);

} // namespace kivrel::contacts
