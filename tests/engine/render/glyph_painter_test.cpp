/*
 * Checks pixel by pixel how paint_glyphs() lays a shaped line over a picture. Glyphs are built by
 * hand with known coverage, painted onto a small canvas and read back as rows, so that no real
 * font is involved. The canvas comes back whole, which lets pixels that should have stayed as they
 * were be compared too.
 */
#include "engine/render/glyph_painter.h"

#include <gtest/gtest.h>

#include <vector>

namespace kivrel {
namespace {

using platform::Glyph;
using platform::PlacedGlyph;
using platform::ShapedLine;

constexpr Pixel kPaper = 0xFFFF & ~kOpacityBit; // white, translucent
constexpr Pixel kInk = kBlueBits;               // blue, translucent
constexpr Pixel kInked = kInk | kOpacityBit;
// Red falls from 31 towards 0 under a coverage of 128 out of 255: 31 * 127 / 255 is 15.4, so 15 is
// left. Blue is full in both colours and stays at 31.
constexpr Pixel kHalfInked = 0x7BFF; // halfway from the paper to the ink, rounded to nearest

using Rows = std::vector<std::vector<Pixel>>;

// The first row sets the width, so there must be at least one row and the others must be as long
// as the first.
MemorySurface canvas_of(const Rows& rows) {
    MemorySurface surface({static_cast<int>(rows.front().size()), static_cast<int>(rows.size())});
    for (int y = 0; y < surface.height(); ++y) std::ranges::copy(rows[y], surface.row(y));
    return surface;
}

Rows rows_of(const MemorySurface& surface) {
    Rows rows;
    for (int y = 0; y < surface.height(); ++y) rows.emplace_back(surface.row(y), surface.row(y) + surface.width());
    return rows;
}

// Coverage holds one byte for each pixel, row after row, so a size of {4, 2} takes 8 of them. With
// colours given, a pixel takes its own in place of the ink.
PlacedGlyph placed(Point at, Point size, std::vector<std::uint8_t> coverage, std::vector<std::uint16_t> colors = {}) {
    return {std::make_shared<const Glyph>(
                Glyph{.width = size.x, .height = size.y, .coverage = std::move(coverage), .colors = std::move(colors)}),
            at.x, at.y};
}

Rows painted(const Rows& background, const Rect& clip, Point origin, const ShapedLine& line) {
    MemorySurface canvas = canvas_of(background);
    paint_glyphs(canvas, clip, origin, line, kInk);
    return rows_of(canvas);
}

// What the renderer did not touch goes back as it was, translucency included: marking it opaque would let a
// translucent copy show it as a fringe around the text. The second glyph is an emoji, with its own colours.
TEST(GlyphPainter, BlendsByCoverageAndMarksOpaqueOnlyThePixelsThatChange) {
    // The first glyph covers columns 1 to 4 of the upper two rows, the second columns 0 to 2 of
    // the last. Coverage 0 leaves the paper alone, 128 gives the half shade and 255 the full
    // colour.
    const ShapedLine line{.glyphs = {placed({1, 0}, {4, 2}, {0, 255, 128, 0, 255, 0, 0, 255}),
                                     placed({0, 2}, {3, 1}, {255, 0, 255}, {kRedBits, kGreenBits, kInk})}};
    // The ink already at column 2 of the lower two rows lies under full coverage of the same
    // colour. Painting does not change it, so it must stay translucent.
    const Rows background = {
        {kPaper, kPaper, kPaper, kPaper, kPaper},
        {kPaper, kInk, kInk, kPaper, kPaper},
        {kPaper, kPaper, kInk, kPaper, kPaper},
    };
    EXPECT_EQ(painted(background, {0, 0, 5, 3}, {}, line), (Rows{
                                                               {kPaper, kPaper, kInked, kHalfInked, kPaper},
                                                               {kPaper, kInk, kInk, kPaper, kInked},
                                                               {kRedBits | kOpacityBit, kPaper, kInk, kPaper, kPaper},
                                                           }));
}

TEST(GlyphPainter, ChangesNothingOutsideTheClipAndFollowsTheOrigin) {
    // The origin moves the glyph from (0, 1) to (1, 0), over columns 1 to 3 of the upper two rows.
    // The clip begins at column 2, so column 1 keeps its paper.
    const ShapedLine line{.glyphs = {placed({0, 1}, {3, 2}, {255, 255, 255, 255, 255, 255})}};
    const Rows background(3, std::vector<Pixel>(4, kPaper));
    EXPECT_EQ(painted(background, {2, 0, 4, 3}, {1, -1}, line), (Rows{
                                                                    {kPaper, kPaper, kInked, kInked},
                                                                    {kPaper, kPaper, kInked, kInked},
                                                                    {kPaper, kPaper, kPaper, kPaper},
                                                                }));
}

} // namespace
} // namespace kivrel
