#pragma once

#include "engine/render/memory_surface.h"
#include "platform/ui/shaped_line.h"

namespace kivrel {

/// Blends the line's glyphs into `dst`, with the line's top-left corner at `origin`, and marks the pixels that change
/// as opaque. `clip` must lie within `dst`.
void paint_glyphs(MemorySurface& dst, const Rect& clip, Point origin, const platform::ShapedLine& line, Pixel ink);

} // namespace kivrel
