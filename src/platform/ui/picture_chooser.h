#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kivrel::platform {

inline constexpr std::u16string_view kShellLibrary = u"aygshell.dll";
inline constexpr std::string_view kChooseFileName = "GetOpenFileNameEx";

struct FileRequest {
    std::u16string_view title;
    std::u16string_view filter; ///< A name, and its patterns in parentheses.
};

/// Runs the modal file dialog, starting in the user's pictures, and gives the device path of the chosen file.
using ChooseFileFunction = std::optional<std::u16string>(const FileRequest& request);

/// Puts that function into the table of built-in libraries.
void provide_picture_chooser();

} // namespace kivrel::platform
