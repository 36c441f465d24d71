/*
 * Draws small pictures of letters and compares the result row by row, so an expected string shows
 * which source pixel landed where. The points in Bands cut an image into two outer bands and a
 * middle one on both axes, and a drawing larger than the image repeats the middle. The helper
 * banded sets such a picture up, and drawn renders it on a blank canvas, where a dot marks a pixel
 * left at zero.
 */
#include "engine/render/picture.h"

#include <gmock/gmock.h>

#include "support/scratch_home.h"
#include "support/surfaces.h"

namespace kivrel {
namespace {

using test::PixelRows;

Picture banded(const PixelRows& rows, const Bands& bands) {
    Picture picture = Picture::from_surface(test::surface_of(rows));
    picture.bands = bands;
    return picture;
}

PixelRows drawn(const Picture& picture, Point canvas, Point pos, Point size) {
    RenderSurface dst(canvas);
    picture.draw(dst, pos, size, CopyOp());
    return test::rows_of(*dst.target());
}

TEST(Picture, RepeatsItsMiddleBandOrSqueezesTheOuterOnes) {
    struct Case {
        int inner_start, inner_end;
        std::string expected;
    };
    // The middle keeps at least one pixel, and the outer bands share what is left, at most their
    // own width each. For bands 3 and 7 at width 6, five pixels remain: "abc" on the left, "ij"
    // from the far end on the right. For bands 1 and 3 the left can use just one, so the right
    // gets four. An empty middle, as for 3 and 3, leaves a gap.
    const Case cases[] = {
        {3, 7, "abcdefgdefgdehij"}, {3, 7, "abcdhij"}, {3, 7, "abcdij"}, {3, 7, "ad"},           {3, 7, "d"},
        {1, 3, "abghij"},           {7, 9, "abcdhj"},  {0, 10, "abc"},   {3, 3, "abc..defghij"},
    };
    for (const auto& [start, end, expected] : cases) {
        const Picture picture = banded({"abcdefghij"}, {{0, 0}, {start, 0}, {end, 1}, {10, 1}});
        const Point size{static_cast<int>(expected.size()), 1};
        EXPECT_EQ(drawn(picture, size, {}, size), PixelRows{expected});
    }
}

TEST(Picture, CutAtItsStartBeginsTheMiddleBandPartWayThroughItsPattern) {
    const std::string pixels = "abcdefghij";
    // Uncut, the 20 pixels are "abc", 14 of the pattern "defg" and "hij". Starting at -5 hides
    // "abcde", so the pattern must begin at its third pixel.
    const std::string visible = "fgdefgdefgdehij";
    const auto column = [](std::string_view row) {
        PixelRows rows;
        for (const char pixel : row) rows.emplace_back(1, pixel);
        return rows;
    };
    const Picture across = banded({pixels}, {{0, 0}, {3, 0}, {7, 1}, {10, 1}});
    const Picture down = banded(column(pixels), {{0, 0}, {0, 3}, {1, 7}, {1, 10}});
    EXPECT_EQ(drawn(across, {15, 1}, {-5, 0}, {20, 1}), PixelRows{visible});
    EXPECT_EQ(drawn(down, {1, 15}, {0, -5}, {1, 20}), column(visible));
}

TEST(Picture, ZoomsBothAxesByRepeatingPixels) {
    // The last value, 1, shows each pixel as 2 by 2, and the bands count in these doubled pixels.
    // The start at 2 therefore skips the "?" column, and a width of 7 leaves 3 for the middle,
    // which cuts a doubled "b" in half.
    const Picture picture = banded({"?abc", "?def", "?ghi"}, {{2, 0}, {4, 2}, {6, 4}, {8, 6}, 1});
    EXPECT_EQ(drawn(picture, {7, 7}, {}, {7, 7}),
              (PixelRows{"aabbbcc", "aabbbcc", "ddeeeff", "ddeeeff", "ddeeeff", "gghhhii", "gghhhii"}));
}

TEST(Picture, AnyClipShowsThatPartOfTheUnclippedDrawing) {
    constexpr Point kSize{19, 17};
    // The second value equals the inner start, so it covers a middle band with no extent.
    for (const Point inner_end : {Point{8, 10}, Point{2, 4}}) {
        Picture picture = Picture::from_surface(test::noise({6, 6}, 1));
        picture.bands = {{0, 1}, {2, 4}, inner_end, {12, 12}, 1};
        RenderSurface whole(kSize);
        picture.draw(whole, {}, kSize, CopyOp());
        for (int offset = -4; offset < kSize.x; ++offset) {
            RenderSurface actual({4, 4});
            RenderSurface expected({4, 4});
            picture.draw(actual, {-offset, -offset}, kSize, CopyOp());
            whole.blit(expected, {-offset, -offset}, CopyOp());
            EXPECT_EQ(*actual.target(), *expected.target()) << offset;
        }
    }
}

TEST(Picture, WithoutPixelsOrWithBandsOutsideItsImageDrawsNothing) {
    // In turn: no image, an end beyond the two columns, inner bounds in reverse order, and a start
    // before the image.
    for (const Picture& picture :
         {Picture{}, banded({"ab"}, {{0, 0}, {0, 0}, {3, 1}, {3, 1}}), banded({"ab"}, {{0, 0}, {2, 0}, {1, 1}, {2, 1}}),
          banded({"ab"}, {{-1, 0}, {0, 0}, {2, 1}, {2, 1}})}) {
        EXPECT_EQ(drawn(picture, {3, 1}, {-1, 0}, {4, 1}), PixelRows{"..."});
    }
}

TEST(Picture, LoadsAWholeFileOrLogsThatItCannot) {
    const test::ScratchHome home;
    test::enable_log();
    test::write_file(home.home() / "good.bmp", test::bmp_of(test::surface_of({"ab", "cd"})));

    // A loaded file repeats as a whole, so its two columns fill three as "aba".
    EXPECT_EQ(drawn(load_565(u"/good"), {3, 2}, {}, {3, 2}), (PixelRows{"aba", "cdc"}));
    EXPECT_FALSE(load_565(u"/missing").has_image());
    EXPECT_THAT(test::read_log(), testing::EndsWith("load_565 /missing is not 16bit bitmap\n"));
}

} // namespace
} // namespace kivrel
