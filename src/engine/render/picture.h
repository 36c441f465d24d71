#pragma once

#include <string_view>

#include "engine/render/image.h"

namespace kivrel {

/// A value that shows bands of a shared image; copying it never copies pixels. The default picture draws nothing.
struct Picture {
    Bands bands;
    SharedImage image = empty_image(); ///< Never null.

    /// The whole surface as the middle band, unzoomed.
    static Picture from_surface(MemorySurface surface);

    /// False for the default picture, which is also what a failed load gives.
    bool has_image() const { return image != empty_image(); }

    /// The size of the region shown, in zoomed pixels.
    Point size() const { return bands.source_end - bands.source_start; }

    void draw(RenderSurface& dst, Point pos, Point size, const PixelOp& op) const {
        image->draw_banded(dst, pos, size, bands, op);
    }

    /// Equal pictures show the same bands of the very same image.
    friend bool operator==(const Picture&, const Picture&) = default;
};

/// The whole of the 16-bit BMP file `name` + ".bmp". When that fails: the default picture, and a line in the log.
Picture load_565(std::u16string_view name);

} // namespace kivrel
