#pragma once

#include <string>
#include <string_view>

namespace kivrel {

/// Hears the entries of a directory. Returning false ends the walk.
class DirectoryVisitor {
public:
    virtual ~DirectoryVisitor() = default;

    virtual bool on_file(const std::u16string& /*path*/) { return true; }
    virtual bool on_directory(const std::u16string& /*path*/) { return true; }
};

/// Reports the matching files of one directory, then its matching sub-directories. The paths start with `directory`
/// as it was given, macro and all.
void walk_directory(DirectoryVisitor& visitor, std::u16string_view directory, std::u16string_view file_pattern,
                    std::u16string_view directory_pattern);

} // namespace kivrel
