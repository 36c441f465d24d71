#pragma once

#include <memory>

#include "engine/render/font.h"
#include "engine/render/picture.h"
#include "engine/scene/skin_file.h"

namespace kivrel {

/// A loaded skin: its file, and the pictures and fonts that the file names. It never changes, so bundles may share it.
struct Skin {
    /// Null when the file or one of its pictures does not load; the log says why.
    static std::shared_ptr<const Skin> load(std::u16string_view path, int dpi);

    explicit Skin(std::span<const std::uint8_t> bytes) : file(bytes) {}

    SkinFile file;
    std::u16string path;
    int scale_shift = 0;
    std::vector<SharedImage> images;
    std::vector<Font> fonts;
};

} // namespace kivrel
