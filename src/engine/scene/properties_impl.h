#pragma once

#include <memory>

#include "engine/render/font.h"
#include "engine/render/picture.h"
#include "engine/scene/screen_info.h"
#include "engine/scene/skin_file.h"

namespace kivrel {

/// The skin of a bundle: its file, and the pictures and fonts that it names. It never changes, so bundles may share it.
struct PropertiesImpl {
    /// Null when the file or one of its pictures does not load; the log says why.
    static std::shared_ptr<const PropertiesImpl> load(std::u16string_view path, const ScreenInfo& screen);

    explicit PropertiesImpl(std::span<const std::uint8_t> bytes) : file(bytes) {}

    SkinFile file;
    std::u16string path;
    int scale_shift = 0;
    std::vector<SharedImage> images;
    std::vector<Font> fonts;
};

} // namespace kivrel
