#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace kivrel::platform {

inline constexpr std::u16string_view kProgramFolder = uR"(\Program Files\Quillbook)";

/// The device path of the running program: Quillbook.exe in its folder, unless this code is a guest.
std::u16string program_file();

/// Says that this code is a library in another program's process, so that it takes that program's name, in \Windows,
/// and leaves Quillbook's own log alone. A guest reads only the settings that it uses, and a bad one does not end its
/// host's process. To be called before anything else of the layer.
void run_as_guest();
bool running_as_guest();

enum class SpecialFolder { MyDocuments, Windows, Startup, Programs, StartMenu, ProgramFiles };

/// Its device path, without a trailing separator.
std::u16string_view special_folder(SpecialFolder folder);

/// Makes the folders that every device has, where they are missing. Fails only when there can be no home at all.
std::error_code create_device_folders(const std::filesystem::path& home);

} // namespace kivrel::platform
