#include "engine/render/image.h"

#include <algorithm>

namespace kivrel {
namespace {

/// The visible part of one band on one axis.
struct Run {
    int begin = 0; ///< [begin, end) in the destination.
    int end = 0;
    int source = 0; ///< The zoomed source position that `begin` shows.

    bool empty() const { return end <= begin; }
};

/// Where the three bands go on one axis.
struct BandPlan {
    Run start;
    Run middle;
    Run end;
    int inner_start = 0;
    int inner_end = 0;
};

using Axis = int Point::*;

bool lies_within(const Bands& bands, Point image_size, Axis axis) {
    return 0 <= bands.source_start.*axis && bands.source_start.*axis <= bands.inner_start.*axis &&
           bands.inner_start.*axis <= bands.inner_end.*axis && bands.inner_end.*axis <= bands.source_end.*axis &&
           bands.source_end.*axis <= image_size.*axis << bands.shift;
}

/// The lengths of the outer bands. When the box is too small for both, they share all of it but one pixel.
std::pair<int, int> outer_lengths(int size, int start, int end) {
    if (size > start + end) return {start, end};
    const int squeezed_end = std::min(end, size - 1 - std::min(start, size / 2));
    return {size - 1 - squeezed_end, squeezed_end};
}

BandPlan plan_bands(const Bands& bands, const Rect& box, const Rect& visible, Axis axis) {
    const int inner_start = bands.inner_start.*axis;
    const int inner_end = bands.inner_end.*axis;
    const int first = box.top_left().*axis;
    const int last = box.bottom_right().*axis;
    const auto [start_length, end_length] =
        outer_lengths(last - first, inner_start - bands.source_start.*axis, bands.source_end.*axis - inner_end);

    const auto visible_run = [&](int begin, int end, int source) {
        const int cut = std::max(visible.top_left().*axis - begin, 0);
        return Run{begin + cut, std::min(end, visible.bottom_right().*axis), source + cut};
    };
    Run middle;
    if (inner_start < inner_end) {
        middle = visible_run(first + start_length, last - end_length, 0);
        middle.source = inner_start + middle.source % (inner_end - inner_start);
    }
    return {visible_run(first, first + start_length, bands.source_start.*axis), middle,
            visible_run(last - end_length, last, bands.source_end.*axis - end_length), inner_start, inner_end};
}

void draw_row(MemorySurface& dst, int y, const MemorySurface& src, int src_y, const BandPlan& plan, int shift,
              const PixelOp& op) {
    for (const Run& run : {plan.start, plan.end}) {
        if (!run.empty()) {
            op.copy_span_zoomed(dst.span(y, run.begin, run.end), src.row(src_y), run.source, shift, src_y);
        }
    }
    if (const Run& run = plan.middle; !run.empty()) {
        op.copy_span_tiled(dst.span(y, run.begin, run.end), src.row(src_y), run.source, shift, plan.inner_start,
                           plan.inner_end, src_y);
    }
}

} // namespace

void Image::draw_banded(RenderSurface& dst, Point pos, Point size, const Bands& bands, const PixelOp& op) const {
    const Rect box = Rect::at(pos, size);
    const Rect visible = box.intersected(dst.clip());
    if (visible.empty() || !lies_within(bands, surface_.size(), &Point::x) ||
        !lies_within(bands, surface_.size(), &Point::y)) {
        return;
    }
    const BandPlan columns = plan_bands(bands, box, visible, &Point::x);
    const BandPlan rows = plan_bands(bands, box, visible, &Point::y);
    const auto draw_rows = [&](const Run& run, int wrap_at) {
        for (int y = run.begin, source = run.source; y < run.end; ++y) {
            draw_row(*dst.target(), y, surface_, source >> bands.shift, columns, bands.shift, op);
            source = source + 1 == wrap_at ? rows.inner_start : source + 1;
        }
    };
    constexpr int kNever = -1;
    draw_rows(rows.start, kNever);
    draw_rows(rows.middle, rows.inner_end);
    draw_rows(rows.end, kNever);
}

const SharedImage& empty_image() noexcept {
    static const SharedImage image = std::make_shared<const Image>(MemorySurface({1, 1}));
    return image;
}

} // namespace kivrel
