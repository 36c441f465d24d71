#pragma once

#include <filesystem>

#include "platform/phone/address_book.h"

namespace kivrel::platform {

/// Moves a file (of a link, only the link) to the desktop's trash. When the trash cannot be made, reached or does not
/// take it, the file stays: the result says whether its folder may not be written, the disk is full, or the trash
/// is at fault. A failure is reported.
WriteResult<> discard_file(const std::filesystem::path& file);

} // namespace kivrel::platform
