#pragma once

#include <memory>
#include <utility>

#include "engine/render/memory_surface.h"
#include "engine/render/render_surface.h"

namespace kivrel {

/// A region of an image in three bands per axis: [source_start, inner_start) and [inner_end, source_end) are drawn
/// once, and the middle band between them is repeated to fill. The points are in zoomed pixels, that is, image
/// pixels shifted left by `shift`.
struct Bands {
    Point source_start;
    Point inner_start;
    Point inner_end;
    Point source_end;
    int shift = 0;

    friend bool operator==(const Bands&, const Bands&) = default;
};

/// Pixels that no longer change, so that any thread may share them.
class Image {
public:
    explicit Image(MemorySurface surface) : surface_(std::move(surface)) {}

    Point size() const { return surface_.size(); }
    const MemorySurface& surface() const { return surface_; }

    /// Fills the box `pos`, `size` from the bands. An empty middle band leaves its part of the box as it is, and
    /// bands that are out of order or reach outside the image draw nothing.
    void draw_banded(RenderSurface& dst, Point pos, Point size, const Bands& bands, const PixelOp& op) const;

private:
    MemorySurface surface_;
};

using SharedImage = std::shared_ptr<const Image>;

/// The 1 x 1 image of every picture that shows nothing.
const SharedImage& empty_image() noexcept;

} // namespace kivrel
