/*
 * Cuts a destination area down to its visible part and hands it to an operation row by row. Source
 * positions are worked out from the uncut area, so clipping hides pixels without shifting the
 * picture.
 */
#include "engine/render/row_walkers.h"

namespace kivrel {
namespace {

Rect visible_part(const MemorySurface& dst, const Rect& area, const Rect& clip) {
    return area.intersected(clip).intersected(dst.bounds());
}

} // namespace

void fill_rows(MemorySurface& dst, const Rect& area, const Rect& clip, const FillOp& op) {
    const Rect visible = visible_part(dst, area, clip);
    if (visible.empty()) return;
    for (int y = visible.top; y < visible.bottom; ++y) op.fill_span(dst.span(y, visible.left, visible.right));
}

void blit_rows(MemorySurface& dst, const Rect& area, const MemorySurface& src, Point src_pos, const Rect& clip,
               const PixelOp& op) {
    // Where the source's pixel 0, 0 falls in `dst`: an area at x 10 with `src_pos.x` 5 gives 5, so
    // column 10 reads source column 5. Negative source positions count as 0.
    const Point src_origin = area.top_left() - Point{std::max(src_pos.x, 0), std::max(src_pos.y, 0)};
    const Rect visible = visible_part(dst, area, clip).intersected(Rect::at(src_origin, src.size()));
    if (visible.empty()) return;
    for (int y = visible.top; y < visible.bottom; ++y) {
        const int src_y = y - src_origin.y;
        op.copy_span(dst.span(y, visible.left, visible.right), src.row(src_y), visible.left - src_origin.x, src_y);
    }
}

void blit_rows_scaled(MemorySurface& dst, const Rect& area, const MemorySurface& src, const Rect& src_area,
                      const Rect& clip, const PixelOp& op) {
    const Rect visible = visible_part(dst, area, clip);
    // A visible part implies an area at least one pixel wide and high, so the divisions below
    // cannot be by zero.
    if (visible.empty() || src_area.empty() || src_area.intersected(src.bounds()) != src_area) return;
    // Rounded down, which keeps the last position inside the source: 10 pixels over 20 step by a
    // half, and pixel 19 reads column 9.
    const int step_x = (src_area.width() << kScaleBits) / area.width();
    const int step_y = (src_area.height() << kScaleBits) / area.height();
    const int start_x = (src_area.left << kScaleBits) + step_x * (visible.left - area.left);
    for (int y = visible.top; y < visible.bottom; ++y) {
        const int src_y = src_area.top + (step_y * (y - area.top) >> kScaleBits);
        op.copy_span_scaled(dst.span(y, visible.left, visible.right), src.row(src_y), start_x, step_x, src_y);
    }
}

} // namespace kivrel
