#pragma once

#include <filesystem>

namespace kivrel::platform {

/// Moves a file (of a link, only the link) to the desktop's trash. When the trash cannot be made, reached or does not
/// take it, the file stays. A failure is reported.
bool discard_file(const std::filesystem::path& file);

} // namespace kivrel::platform
