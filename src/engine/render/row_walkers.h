#pragma once

#include "engine/render/fill_op.h"
#include "engine/render/memory_surface.h"
#include "engine/render/pixel_op.h"

namespace kivrel {

// Each walker changes only pixels that lie both inside `clip` and on `dst`, and reads only pixels of `src`.

void fill_rows(MemorySurface& dst, const Rect& area, const Rect& clip, const FillOp& op);

/// Copies 1:1 into `area`, from `src_pos` on. A block that reaches past the source draws the part inside it.
void blit_rows(MemorySurface& dst, const Rect& area, const MemorySurface& src, Point src_pos, const Rect& clip,
               const PixelOp& op);

/// Scales `src_area` into `area`. A source area that reaches past the source draws nothing.
void blit_rows_scaled(MemorySurface& dst, const Rect& area, const MemorySurface& src, const Rect& src_area,
                      const Rect& clip, const PixelOp& op);

} // namespace kivrel
