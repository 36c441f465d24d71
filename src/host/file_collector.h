#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "utility/directory_walk.h"

namespace kivrel {

/// Finds the files directly in a folder that the user may choose among.
class FileCollector : private DirectoryVisitor {
public:
    /// Their base names, in the order of the walk.
    std::vector<std::u16string> collect(std::u16string_view folder, std::u16string_view extension);

    /// Also for a name from elsewhere, such as the registry, which must not lead out of the folder.
    virtual bool admits(std::u16string_view name) const;

private:
    bool on_file(const std::u16string& path) override;

    std::vector<std::u16string> names_;
};

/// Leaves out the splash screen's skin.
class SkinFileCollector final : public FileCollector {
public:
    bool admits(std::u16string_view name) const override;
};

} // namespace kivrel
