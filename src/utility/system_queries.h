#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kivrel {

/// Whether the device is driven by keys. Asks the platform, and logs its answer.
bool static_capability_is_smartphone();

/// The same, asked once per process.
bool is_smartphone();

/// The English name of the user's language in upper case, such as "RUSSIAN"; empty when it is none that we know.
std::u16string get_system_language();

/// Opens a web page in the browser.
bool open_url(std::u16string_view url);

/// Starts a program or opens a document.
bool execute_file(std::u16string_view file, std::u16string_view parameters);

/// The path of a file in another program's "InstallDir", when that file exists.
std::optional<std::u16string> find_installed_file(std::u16string_view application, std::u16string_view file_name);

} // namespace kivrel
