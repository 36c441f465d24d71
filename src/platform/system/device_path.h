#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kivrel::platform {

// A device path (`\Temp\notes.txt`) is rooted in the home and ignores letter case. The program folder is the home's
// laid over the installed data: read from both, written only in the home.

/// The existing file or folder that a device path names.
std::optional<std::filesystem::path> find_on_host(std::u16string_view device_path);

/// Where in the home a device path is written; none when it would lead out of it.
std::optional<std::filesystem::path> place_on_host(std::u16string_view device_path);

/// Every existing folder behind a device path, the one that wins first.
std::vector<std::filesystem::path> folders_on_host(std::u16string_view device_path);

/// Gives a file that the user picked a device path under `\Host\`, for reading. Nothing else is reachable there.
std::u16string admit_host_file(const std::filesystem::path& file);

} // namespace kivrel::platform
