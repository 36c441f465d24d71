#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace kivrel::platform {

/// Reads `2026-12-26T16:40:46.939762Z`. The fraction is optional, and an offset such as `+01:00` may stand for the Z.
std::optional<std::chrono::sys_time<std::chrono::microseconds>> parse_iso_time(std::string_view text);

} // namespace kivrel::platform
