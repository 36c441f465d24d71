#include "engine/render/glyph_painter.h"

#include "engine/render/pixel_op.h"

namespace kivrel {
namespace {

using platform::Glyph;

constexpr int kCoverageBits = 8;

Pixel inked(Pixel background, Pixel ink, std::uint8_t coverage) {
    const int weight = coverage + (coverage >> (kCoverageBits - 1)); // so that 255 is the whole way
    return MarkChangedOp::rule(mixed<kCoverageBits, Rounding::Nearest>(background, ink, weight), background);
}

/// `ink_at` gives the ink for an index into the glyph's picture.
template <class InkAt>
void paint_glyph(MemorySurface& dst, const Rect& visible, Point corner, const Glyph& glyph, InkAt ink_at) {
    const int width = visible.width();
    for (int y = visible.top; y < visible.bottom; ++y) {
        const int first = (y - corner.y) * glyph.width + visible.left - corner.x;
        const std::uint8_t* __restrict coverage = glyph.coverage.data() + first;
        Pixel* __restrict pixels = dst.row(y) + visible.left;
        for (int x = 0; x < width; ++x) pixels[x] = inked(pixels[x], ink_at(first + x), coverage[x]);
    }
}

} // namespace

void paint_glyphs(MemorySurface& dst, const Rect& clip, Point origin, const platform::ShapedLine& line, Pixel ink) {
    for (const platform::PlacedGlyph& placed : line.glyphs) {
        const Glyph& glyph = *placed.glyph;
        const Point corner = origin + Point{placed.x, placed.y};
        const Rect visible = Rect::at(corner, {glyph.width, glyph.height}).intersected(clip);
        if (visible.empty()) continue;
        if (glyph.colors.empty()) {
            paint_glyph(dst, visible, corner, glyph, [ink](int) { return ink; });
        } else {
            paint_glyph(dst, visible, corner, glyph, [&glyph](int index) { return glyph.colors[index]; });
        }
    }
}

} // namespace kivrel
