#pragma once

#include <utility>

#include "engine/render/render_surface.h"

namespace kivrel {

/// What an overlay is drawn over: a snapshot of the screen below, which darkens a step with every frame. When the
/// overlay has gone, the uncovered screen brightens back in the same steps.
class Backdrop {
public:
    /// An empty snapshot shows as the background colour.
    void set_snapshot(RenderSurface snapshot) { snapshot_ = std::move(snapshot); }

    /// Draws the snapshot as dark as it is now.
    void draw(RenderSurface& target) const;

    /// Darkens what `target` holds by the current level.
    void shade(RenderSurface& target) const;

    /// Each takes one step, and is false when there was none left to take.
    bool darken();
    bool brighten();

    void reset_brightness() { dim_level_ = kBright; }

private:
    static constexpr int kBright = 256;
    static constexpr int kDark = 128;
    static constexpr int kStep = 16;

    RenderSurface snapshot_;
    int dim_level_ = kBright;
};

void fill_background(RenderSurface& target);

} // namespace kivrel
