/*
 * Checks the storage of pixels, the row walkers that clip and copy them, and RenderSurface, which
 * joins a target, a clip and the count of pixels held. The walkers take an explicit clip, while a
 * RenderSurface brings its own, which ClipScope narrows for as long as it lives. Rects hold left,
 * top, right and bottom, with the last two exclusive. Pixels hold letter codes, so results read as
 * text.
 */
#include "engine/render/render_surface.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "engine/render/row_walkers.h"
#include "support/scratch_home.h"
#include "support/surfaces.h"

namespace kivrel {
namespace {

using test::PixelRows;
using test::rows_of;

// Larger than the surfaces used here, so that just their edges and the given areas limit a walk.
constexpr Rect kEverywhere{-100, -100, 100, 100};

TEST(MemorySurface, StartsEveryRowOnAFourByteBoundary) {
    for (const int width : {1, 2, 3}) {
        const MemorySurface surface({width, 2});
        // Pixels take two bytes, so widths 1, 2 and 3 need 2, 4 and 6 bytes and get a pitch of 4,
        // 4 and 8.
        EXPECT_EQ(surface.pitch(), (2 * width + 3) / 4 * 4) << width;
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(surface.row(1)) % 4, 0) << width;
    }
}

TEST(RowWalkers, FillStaysInsideTheClipAndTheSurface) {
    MemorySurface dst({4, 3});
    fill_rows(dst, {-5, 1, 9, 9}, {1, -9, 50, 50}, ColorFillOp('x'));
    // The right edge lies left of the left edge; such an area counts as empty.
    fill_rows(dst, {3, 0, 1, 3}, kEverywhere, ColorFillOp('!'));
    EXPECT_EQ(rows_of(dst), (PixelRows{"....", ".xxx", ".xxx"}));
}

TEST(RowWalkers, BlitAdvancesTheSourceByWhatIsCutAndStopsAtItsEdge) {
    const MemorySurface src = test::surface_of({"abc", "def", "ghi"});
    const auto blitted = [&](const Rect& area, Point src_pos, const Rect& clip) {
        MemorySurface dst({4, 3});
        blit_rows(dst, area, src, src_pos, clip, CopyOp());
        return rows_of(dst);
    };
    // One column and one row fall off the target, so reading starts at source pixel (1, 1), which
    // is "e".
    EXPECT_EQ(blitted({-1, -1, 2, 2}, {}, kEverywhere), (PixelRows{"ef..", "hi..", "...."}));
    EXPECT_EQ(blitted({0, 0, 9, 9}, {1, 2}, kEverywhere), (PixelRows{"hi..", "....", "...."}));
    // A negative source position counts as 0 before the cut is added. The clip cuts one column and
    // one row from the area, so the first pixel read is again (1, 1).
    EXPECT_EQ(blitted({2, 0, 5, 3}, {-4, -4}, {3, 1, 9, 9}), (PixelRows{"....", "...e", "...h"}));
}

TEST(RowWalkers, ScaledBlitStepsInFixedPointAndRefusesASourceAreaOutsideTheSource) {
    const MemorySurface src = test::surface_of({"abc", "def"});
    const auto scaled = [&](const Rect& area, const Rect& src_area) {
        MemorySurface dst({6, 2});
        blit_rows_scaled(dst, area, src, src_area, kEverywhere, CopyOp());
        return rows_of(dst);
    };
    // Six columns for three source pixels give steps of a half: a, a, b, b, c, c. The first is cut
    // off, but the step still comes from the whole area, not from its visible part.
    EXPECT_EQ(scaled({-1, -1, 5, 3}, src.bounds()), (PixelRows{"abbcc.", "deeff."}));
    // 2 * 1024 / 6 truncates to 341, so the fourth pixel reads at 1023 and is still "e", where
    // exact thirds would have reached "f".
    EXPECT_EQ(scaled({0, 0, 6, 1}, {1, 1, 3, 2}), (PixelRows{"eeeeff", "......"})); // a step of 341/1024
    MemorySurface tall({1, 6});
    blit_rows_scaled(tall, tall.bounds(), src, {2, 0, 3, 2}, kEverywhere, CopyOp());
    EXPECT_EQ(rows_of(tall), (PixelRows{"c", "c", "c", "c", "f", "f"}));
    // One area passes the right edge, one starts before the left edge and one is empty. They are
    // refused whole instead of being cut to fit.
    for (const Rect& outside : {Rect{1, 0, 4, 2}, Rect{-1, 0, 2, 2}, Rect{3, 0, 3, 2}}) {
        EXPECT_EQ(scaled({0, 0, 6, 2}, outside), (PixelRows{"......", "......"}));
    }
}

TEST(RenderSurface, CountsThePixelsThatItOwnsThroughResizesAndMoves) {
    const int before = get_render_memory();
    {
        RenderSurface surface;
        // The result tells whether the size changed, and an empty surface already has this size.
        EXPECT_FALSE(surface.recreate({}));
        EXPECT_TRUE(surface.recreate({2, 1}));
        surface.fill({}, {1, 1}, ColorFillOp('x'));
        // Asking for the same size keeps the pixels, as the "x" checked next shows.
        EXPECT_FALSE(surface.recreate({2, 1}));
        EXPECT_EQ(rows_of(*surface.target()), PixelRows{"x."});

        RenderSurface other({5, 5});
        // 2 * 1 and 5 * 5 pixels are held here. The move then gives up the 25 and takes over the 2
        // without counting them twice.
        EXPECT_EQ(get_render_memory(), before + 27);
        other = std::move(surface);
        EXPECT_EQ(get_render_memory(), before + 2);
        EXPECT_TRUE(other.recreate({}));
        EXPECT_EQ(get_render_memory(), before);
        // Leaves nine pixels for the destructor, so that the count after the block proves it gives
        // them back.
        other.recreate({3, 3});
    }
    EXPECT_EQ(get_render_memory(), before);
}

TEST(RenderSurface, DrawsOnlyInsideItsClip) {
    RenderSurface source({4, 2});
    source.fill({}, {4, 2}, ColorFillOp('s'));
    const std::function<void(RenderSurface&)> draws[] = {
        [](RenderSurface& view) {
            view.fill({}, {4, 3}, ColorFillOp('s'));
        },
        [&](RenderSurface& view) {
            source.blit(view, {0, 1}, CopyOp());
        },
        [&](RenderSurface& view) {
            source.blit_scaled(view, {}, {4, 3}, CopyOp());
        },
    };
    for (const auto& draw : draws) {
        MemorySurface pixels({4, 3});
        // Draws straight into pixels and owns none. The clip reaches past the right edge, so the
        // surface has to limit it as well.
        RenderSurface view(pixels, {1, 1}, {9, 3});
        draw(view);
        EXPECT_EQ(rows_of(pixels), (PixelRows{"....", ".sss", ".sss"}));
    }
}

TEST(RenderSurface, WithASizeThatCannotBeHadDrawsNothing) {
    RenderSurface real({2, 2});
    real.fill({}, {2, 2}, ColorFillOp('r'));
    // A negative side, and a product of 10,000,000,000 pixels, which does not fit a 32-bit int.
    for (const Point size : {Point{-1, 5}, Point{100'000, 100'000}}) {
        // Read before the 1 by 1 surface exists, so the check below also proves that the failed
        // resize frees its old pixel.
        const int memory = get_render_memory();
        RenderSurface surface({1, 1});
        surface.fill({}, {1, 1}, ColorFillOp('s'));
        EXPECT_TRUE(surface.recreate(size));
        EXPECT_EQ(surface.size(), Point{});
        EXPECT_EQ(surface.target(), nullptr);
        EXPECT_EQ(get_render_memory(), memory);

        // With no target, a surface must do nothing both as the destination and as the source,
        // whichever way it is drawn.
        fill_rect(surface, {}, {9, 9}, {255, 255, 255});
        real.blit(surface, {}, CopyOp());
        real.blit_scaled(surface, {}, {9, 9}, CopyOp());
        surface.blit(real, {}, CopyOp());
        surface.blit_scaled(real, {}, {2, 2}, CopyOp());
        EXPECT_EQ(rows_of(*real.target()), (PixelRows{"rr", "rr"}));
    }
}

TEST(ClipScope, NarrowsAndRestoresTheClip) {
    RenderSurface surface({10, 10});
    {
        // Position and size cover columns -5 to 6 and rows 2 to 52, cut here to the surface.
        const ClipScope outer(surface, {-5, 2}, {11, 50});
        EXPECT_EQ(surface.clip(), (Rect{0, 2, 6, 10}));
        {
            // Lies to the right of the outer clip. A nested scope can't widen the clip, so this
            // one shrinks to an empty rect at its own start.
            const ClipScope beside(surface, {7, 3}, {2, 2});
            EXPECT_EQ(surface.clip(), (Rect{7, 3, 7, 3}));
        }
        EXPECT_EQ(surface.clip(), (Rect{0, 2, 6, 10}));
    }
    EXPECT_EQ(surface.clip(), (Rect{0, 0, 10, 10}));
    // Resizing is possible again once the last scope has ended.
    EXPECT_TRUE(surface.recreate({1, 1}));
}

TEST(ClipScopeDeathTest, ResizingInsideOneIsFatal) {
    const test::ScratchHome home;
    RenderSurface surface({2, 2});
    const ClipScope scope(surface, {}, {1, 1});
    // GoogleTest runs this statement in a child process and looks for the message in its error
    // output.
    EXPECT_DEATH(surface.recreate({3, 3}), "Clip is in effect, cannot resize");
}

} // namespace
} // namespace kivrel
