/*
 * Lists a single directory twice, once for files and once for sub-directories, without descending.
 * Listing needs the expanded path, while visitors get paths joined to the directory as given.
 */
#include "utility/directory_walk.h"

#include "platform/system/files.h"
#include "utility/paths.h"

namespace kivrel {

void walk_directory(DirectoryVisitor& visitor, std::u16string_view directory, std::u16string_view file_pattern,
                    std::u16string_view directory_pattern) {
    const std::u16string folder = expand_path(directory);
    for (const auto& entry : platform::list_folder(folder, file_pattern)) {
        // Stopping here also skips the sub-directories.
        if (!entry.is_directory && !visitor.on_file(join_path(directory, entry.name))) return;
    }
    for (const auto& entry : platform::list_folder(folder, directory_pattern)) {
        if (entry.is_directory && !visitor.on_directory(join_path(directory, entry.name))) return;
    }
}

} // namespace kivrel
