#pragma once

#include <string_view>

namespace kivrel::platform {

inline constexpr std::u16string_view kPhoneLibrary = u"phone.dll";
inline constexpr std::string_view kMakeCallName = "PhoneMakeCall";

/// Hands a number to the desktop's dialler, and tells whether that was started.
using MakeCallFunction = bool(std::u16string_view number);

/// Puts that function into the table of built-in libraries.
void provide_dialler();

} // namespace kivrel::platform
