/*
 * Checks the arithmetic that span operations do on 16-bit pixels: packing colours, mixing in the
 * destination, marking changes, darkening and masking. The helpers apply and darkened run an
 * operation on a span of one pixel, so a result can be compared as a plain value. Channels are
 * written in their own units, up to 31, 63 and 31, because truncation happens in each of them
 * separately.
 */
#include "engine/render/pixel_op.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "engine/render/fill_op.h"
#include "engine/render/mask_op.h"
#include "support/surfaces.h"

namespace kivrel {
namespace {

Pixel apply(const PixelOp& op, Pixel source, Pixel destination) {
    op.copy_span({&destination, 1}, &source, 0, 0);
    return destination;
}

Pixel darkened(Pixel pixel, int level) {
    DarkenOp(level).fill_span({&pixel, 1});
    return pixel;
}

constexpr Pixel rgb(int r, int g, int b) {
    return static_cast<Pixel>(r << 11 | g << 5 | b);
}

TEST(Pixel, KeepsTheHighBitsOfEachChannelAndIgnoresAlpha) {
    EXPECT_EQ(to_565({255, 0, 255}), kColorKey);
    // Red 0x0F >> 3 is 1, green 0x87 >> 2 is 33 and blue 0xF7 >> 3 is 30; the alpha of 0 changes
    // nothing.
    EXPECT_EQ(to_565({0x0F, 0x87, 0xF7, 0}), rgb(1, 33, 30));
}

TEST(AlphaLevelOp, AddsAShareOfTheDestinationToTranslucentPixelsOnly) {
    constexpr Pixel kUnder = rgb(31, 63, 31);
    constexpr Pixel kTranslucent = rgb(1, 2, 3);
    // Differs from kTranslucent in the lowest green bit alone, which is what makes the operation
    // leave the destination out.
    constexpr Pixel kOpaque = rgb(1, 3, 3);
    // The share moves in quarters, so 128 and 191 give the same result. At 255 the red share is 31
    // / 2 + 31 / 4 = 15 + 7 = 22, truncated part by part, and the source adds 1 to make 23. From
    // 256 on the destination stays as it is.
    const std::pair<int, Pixel> cases[] = {
        {-100, kTranslucent},   {63, kTranslucent},     {64, rgb(8, 17, 10)}, {128, rgb(16, 33, 18)},
        {191, rgb(16, 33, 18)}, {255, rgb(23, 48, 25)}, {256, kUnder},        {1000, kUnder},
    };
    for (const auto& [level, expected] : cases) {
        // The clone must work alone, because the operation it came from is gone at the end of this
        // statement.
        const auto op = AlphaLevelOp(level).clone();
        EXPECT_EQ(apply(*op, kTranslucent, kUnder), expected) << level;
        EXPECT_EQ(apply(*op, kOpaque, kUnder), kOpaque) << level;
        EXPECT_EQ(apply(*op, kColorKey, kUnder), kUnder) << level;
    }
}

TEST(PixelOp, CopyTakesTheKeyAndMarkChangedMakesChangesOpaque) {
    EXPECT_EQ(apply(CopyOp(), kColorKey, 1), kColorKey);
    EXPECT_EQ(apply(MarkChangedOp(), 1, 1), 1);
    EXPECT_EQ(apply(MarkChangedOp(), 2, 1), 2 | kOpacityBit);
}

TEST(DarkenOp, ScalesEveryChannelOfEveryPixelWithoutSpillingIntoItsNeighbour) {
    // Gives c * k / 16 as a sum of halves, quarters, eighths and sixteenths, each truncated by
    // itself. The order matters: for c = 31 and k = 5 the sum is 7 + 1 = 8, while a single
    // division would give 9.
    const auto scale = [](int c, int k) {
        return std::array{0,
                          c / 16,
                          c / 8,
                          c / 4 - c / 16,
                          c / 4,
                          c / 4 + c / 16,
                          c / 2 - c / 8,
                          c / 2 - c / 16,
                          c / 2,
                          c / 2 + c / 16,
                          c / 2 + c / 8,
                          c / 2 + c / 8 + c / 16,
                          c - c / 4,
                          c - c / 4 + c / 16,
                          c - c / 8,
                          c - c / 16,
                          c}[k];
    };
    for (int k = 0; k <= 16; ++k) {
        // At these four levels the result is one higher in red and blue and three higher in green,
        // even for black. The sums stay low enough that this never carries into the next channel.
        const int lift = k == 5 || (9 <= k && k <= 11) ? 0x0861 : 0;
        for (int p = 0; p <= 0xFFFF; p += 7) {
            ASSERT_EQ(darkened(p, k * 16), rgb(scale(p >> 11, k), scale(p >> 5 & 63, k), scale(p & 31, k)) + lift) << k;
        }
    }
}

// Levels go to the nearest multiple of 16, with 8 rounding up to 16, and are held between 0 and
// 256.
TEST(DarkenOp, RoundsAndBoundsTheLevel) {
    EXPECT_EQ(darkened(0xFFFF, -50), 0);
    EXPECT_EQ(darkened(0xFFFF, 7), 0);
    EXPECT_EQ(darkened(0xFFFF, 8), rgb(1, 3, 1));
    EXPECT_EQ(darkened(0xFFFF, 5000), 0xFFFF);
}

TEST(MaskOp, BlendsByTheBlueOfTheMaskRoundingDown) {
    constexpr Pixel kSource = rgb(31, 0, 9);
    constexpr Pixel kUnder = rgb(0, 63, 10);
    // The mask weighs the source in 32nds: at 16, red is 31 * 16 / 32 = 15 and green 63 * 16 / 32
    // = 31. A mask of 31 must yield the source exactly, where 31 / 32 of a red of 31 would be 30.
    const std::pair<Pixel, Pixel> cases[] = {{0xFFE0, kUnder}, {31, kSource}, {16, rgb(15, 31, 9)}, {1, rgb(0, 61, 9)}};
    for (const auto& [mask, expected] : cases) {
        EXPECT_EQ(apply(MaskOp(Picture::from_surface(test::filled({1, 1}, mask))), kSource, kUnder), expected) << mask;
    }
}

TEST(MaskOp, FollowsTheSourcePositionInEveryWalkAndDrawsWhatLiesOutsideTheMask) {
    const MemorySurface source = test::surface_of({"abcd"});
    // Row 1 of the mask lets columns 0 and 2 through and blocks column 1. The mask is three wide,
    // so "d" in column 3 lies outside and is drawn.
    const auto op = MaskOp(Picture::from_surface(test::surface_of({"...", "\x1f.\x1f"}))).clone();
    const auto walked = [&](const std::function<void(std::span<Pixel>)>& walk) {
        MemorySurface row({4, 1});
        walk(row.span(0, 0, 4));
        return test::rows_of(row).front();
    };
    const Pixel* src = source.row(0);
    EXPECT_EQ(walked([&](auto dst) { op->copy_span(dst, src, 0, 1); }), "a.cd");
    EXPECT_EQ(walked([&](auto dst) { op->copy_span(dst, src, 0, 0); }), "...d");
    EXPECT_EQ(walked([&](auto dst) { op->copy_span(dst, src, 0, 2); }), "abcd");
    // Positions are in 1024ths of a pixel: 1024, 1724, 2424 and 3124 read columns 1, 1, 2 and 3.
    EXPECT_EQ(walked([&](auto dst) { op->copy_span_scaled(dst, src, 1024, 700, 1); }), "..cd");
    // Doubled columns 1 to 4 halve to source columns 0, 1, 1 and 2.
    EXPECT_EQ(walked([&](auto dst) { op->copy_span_zoomed(dst, src, 1, 1, 1); }), "a..c");
    // Starts at column 2 of a tile that spans columns 1 to 3, so it reads 2, 3, 1 and 2. The mask
    // must wrap along with the source.
    EXPECT_EQ(walked([&](auto dst) { op->copy_span_tiled(dst, src, 2, 0, 1, 4, 1); }), "cd.c");
}

} // namespace
} // namespace kivrel
