#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kivrel::platform::vcard {

inline constexpr std::string_view kUtf8 = "UTF-8";

/// The bytes as UTF-8; nothing when they are that already. Where the charset is not named or not known, they are
/// taken for UTF-8 if they can be, and else for Windows-1252, which desktop mail programs write without saying so.
std::optional<std::string> convert_to_utf8(std::string_view bytes, std::string_view charset);

} // namespace kivrel::platform::vcard
