#pragma once

#include <filesystem>

namespace kivrel::platform {

/// Moves a file (of a link, only the link) to the desktop's trash, or deletes it where there is none. When there is a
/// trash that does not take it, the file stays. A failure is reported.
bool discard_file(const std::filesystem::path& file);

} // namespace kivrel::platform
