#pragma once

#include <memory>

#include "engine/render/fill_op.h"
#include "engine/render/geometry.h"
#include "engine/render/memory_surface.h"
#include "engine/render/pixel_op.h"

namespace kivrel {

/// A drawing target with a clip rectangle. It is empty, a view of somebody else's pixels, or the owner of its own.
/// Coordinates are always the target's; the clip only limits where pixels may change. Without a target, every
/// drawing operation does nothing. A surface that was moved from is empty.
class RenderSurface {
public:
    RenderSurface() = default;

    /// A view of the whole of `target`, which must outlive it.
    explicit RenderSurface(MemorySurface& target);

    /// A view of `target` that is clipped to the given corners.
    RenderSurface(MemorySurface& target, Point top_left, Point bottom_right);

    /// An owner.
    explicit RenderSurface(Point size);

    RenderSurface(RenderSurface&& other) noexcept;
    RenderSurface& operator=(RenderSurface&& other) noexcept;
    ~RenderSurface();

    /// Becomes the owner of new pixels, and says whether it did: it keeps pixels that already have this size.
    /// 0 x 0 frees them, and a size that cannot be had leaves no target. Fatal inside a `ClipScope`.
    bool recreate(Point size);

    void swap(RenderSurface& other) noexcept;

    /// The target's size; 0, 0 without one.
    Point size() const { return target_ != nullptr ? target_->size() : Point{}; }

    MemorySurface* target() { return target_; }
    const MemorySurface* target() const { return target_; }

    /// Lies within the target, and is empty without one.
    const Rect& clip() const { return clip_; }
    void set_clip(Point top_left, Point bottom_right);

    void fill(Point pos, Point size, const FillOp& op);

    /// Draws the whole of this surface at `pos` in `dst`.
    void blit(RenderSurface& dst, Point pos, const PixelOp& op) const;

    /// Draws the whole of this surface scaled into the box `pos`, `size` of `dst`.
    void blit_scaled(RenderSurface& dst, Point pos, Point size, const PixelOp& op) const;

private:
    friend class ClipScope;

    void release();

    Rect clip_;
    int clip_depth_ = 0;
    MemorySurface* target_ = nullptr;
    std::unique_ptr<MemorySurface> owned_;
};

/// Narrows a surface's clip to the box `pos`, `size` for as long as it lives.
class ClipScope {
public:
    ClipScope(RenderSurface& surface, Point pos, Point size);
    ClipScope(const ClipScope&) = delete;
    ClipScope& operator=(const ClipScope&) = delete;
    ~ClipScope();

private:
    RenderSurface& surface_;
    Rect saved_;
};

void fill_rect(RenderSurface& dst, Point pos, Point size, Color color);

/// The number of pixels that all render surfaces own together.
int get_render_memory();

} // namespace kivrel
