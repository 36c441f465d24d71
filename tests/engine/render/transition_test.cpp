/*
 * Runs named transitions between two pictures and compares single frames at chosen times. A run
 * begins with start, which takes over both pictures and a direction; step moves the progress
 * between 0 and 1, and draw shows the current state at an origin. The helper running prepares a
 * clone this way, and frame draws it on a blank surface, where zero means untouched. The slides,
 * scale and pop use 4 by 4 letter pictures, while flip is checked with noise and with measured
 * rows.
 */
#include "engine/render/transition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/surfaces.h"

namespace kivrel {
namespace {

using Direction = Transition::Direction;
using test::PixelRows;

RenderSurface owning(const MemorySurface& pixels) {
    RenderSurface surface(pixels.size());
    // A surface of size zero has no target to copy into.
    if (surface.target() != nullptr) *surface.target() = pixels;
    return surface;
}

/// A clone of the named kind, `seconds` into a forward run.
std::unique_ptr<Transition> running(std::u16string_view name, const MemorySurface& from, const MemorySurface& to,
                                    double seconds) {
    // The name must be a known one, since make_transition returns null for others. The transition
    // it made is gone after this line, so the clone can't lean on it.
    auto transition = make_transition(name)->clone();
    transition->start(owning(from), Direction::Forward, owning(to));
    transition->step(seconds);
    return transition;
}

MemorySurface frame(const Transition& transition, Point size, Point origin = {}) {
    MemorySurface pixels(size);
    RenderSurface dst(pixels);
    transition.draw(dst, origin);
    return pixels;
}

/// Tiny pictures in which '*' stands for the colour key.
MemorySurface keyed(const PixelRows& rows) {
    // The stars arrive as plain letter codes and are swapped for the key afterwards; keyed_rows_of
    // does the reverse, so expected rows can name the key.
    MemorySurface surface = test::surface_of(rows);
    for (int y = 0; y < surface.height(); ++y)
        std::ranges::replace(surface.span(y, 0, surface.width()), '*', kColorKey);
    return surface;
}

PixelRows keyed_rows_of(const MemorySurface& surface) {
    PixelRows rows = test::rows_of(surface);
    for (int y = 0; y < surface.height(); ++y) {
        for (int x = 0; x < surface.width(); ++x) {
            if (surface.row(y)[x] == kColorKey) rows[y][x] = '*';
        }
    }
    return rows;
}

// The two pictures have their key at different places, (2, 1) here and (1, 1) in kTo, which tells
// a key that was copied from one that was skipped.
const MemorySurface kFrom = keyed({"abcd", "ef*h", "ijkl", "mnop"});
const MemorySurface kTo = keyed({"ABCD", "E*GH", "IJKL", "MNOP"});

TEST(Transition, IsMadeOnlyFromAnExactName) {
    for (const auto* name : {u"", u"Right", u"slide"}) EXPECT_EQ(make_transition(name), nullptr);
}

TEST(Transition, RunsEitherWayAndFreesItsPicturesAtTheEnd) {
    const int memory_before = get_render_memory();
    const auto transition = running(u"right", kFrom, kTo, 0.1);
    EXPECT_DOUBLE_EQ(transition->progress(), 0.5);
    // A clone takes the kind of transition but not the run in progress.
    EXPECT_FALSE(transition->clone()->running());
    // Both 4 by 4 pictures are held while it runs, 32 pixels in all.
    EXPECT_EQ(get_render_memory(), memory_before + 32);

    transition->set_direction(Direction::Backward);
    // Far more time than the run needs; progress stops at exactly 0 and the pictures go.
    transition->step(9.0);
    EXPECT_FALSE(transition->running());
    EXPECT_EQ(transition->progress(), 0.0);
    EXPECT_EQ(get_render_memory(), memory_before);

    // A backward run starts at 1, so 0.05 of 0.2 s brings it to 0.75.
    transition->start({}, Direction::Backward, owning(kTo));
    transition->step(0.05);
    EXPECT_DOUBLE_EQ(transition->progress(), 0.75);
    transition->set_direction(Direction::Forward);
    // 0.75 + 0.06 / 0.2 would be 1.05, which is held at 1.
    transition->step(0.06);
    EXPECT_FALSE(transition->running());
    EXPECT_EQ(transition->progress(), 1.0);
}

// The from picture is copied as it stands, and the to picture is drawn over it without its colour key.
TEST(Transition, DrawsEachKindOnItsWay) {
    struct Case {
        std::u16string_view name;
        double seconds;
        PixelRows expected;
    };
    // A slide of 0.05 s is a quarter done and shows one new column or row; 0.06 s would be 1.2 and
    // already shows two. Scale and pop shrink the new picture into a centred box: a box of 2 reads
    // columns 0 and 2, hence "A" and "C". The origin of 1 and the extra row prove that nothing
    // leaves the box.
    const Case cases[] = {
        {u"right", 0.05, {".bcdA.", ".f*hE.", ".jklI.", ".nopM.", "......"}},
        {u"right", 0.06, {".cdAB.", ".*hE..", ".klIJ.", ".opMN.", "......"}},
        {u"left", 0.05, {".Dabc.", ".Hef*.", ".Lijk.", ".Pmno.", "......"}},
        {u"left", 0.06, {".CDab.", ".GHef.", ".KLij.", ".OPmn.", "......"}},
        {u"bottom", 0.05, {".ef*h.", ".ijkl.", ".mnop.", ".ABCD.", "......"}},
        {u"bottom", 0.06, {".ijkl.", ".mnop.", ".ABCD.", ".E.GH.", "......"}},
        {u"top", 0.05, {".MNOP.", ".abcd.", ".ef*h.", ".ijkl.", "......"}},
        {u"top", 0.06, {".IJKL.", ".MNOP.", ".abcd.", ".ef*h.", "......"}},
        {u"scale", 0.1, {".abcd.", ".eA*h.", ".ijkl.", ".mnop.", "......"}},
        {u"scale", 0.15, {".abcd.", ".eACh.", ".iIKl.", ".mnop.", "......"}},
        {u"scale", 0.18, {".ABCd.", ".EfGh.", ".IJKl.", ".mnop.", "......"}},
        {u"pop", 0.04, {".abcd.", ".eA*h.", ".ijkl.", ".mnop.", "......"}},
        {u"pop", 0.1, {".ABCd.", ".EfGh.", ".IJKl.", ".mnop.", "......"}},
        {u"pop", 0.2, {".ABCD.", ".EfGH.", ".IJKL.", ".MNOP.", "......"}},
    };
    for (const auto& [name, seconds, expected] : cases) {
        EXPECT_EQ(keyed_rows_of(frame(*running(name, kFrom, kTo, seconds), {6, 5}, {1, 0})), expected)
            << std::string(name.begin(), name.end()) << " " << seconds;
    }
}

TEST(Transition, PopOvershootsItsBox) {
    const auto pop = running(u"pop", MemorySurface({}), test::filled({100, 100}, 1), 0.3);
    // At this moment the 100 pixel box is drawn 120 wide and high, 10 more on each side of its
    // place at 50.
    EXPECT_EQ(test::drawn_bounds(frame(*pop, {200, 200}, {50, 50}), 0), (Rect{40, 40, 160, 160}));
}

TEST(Transition, SkipsTheColorKeyUnlessGivenAnotherOperation) {
    // The new picture consists of the key alone, so with the default operation nothing may appear.
    // Halfway through, a plain copy shows its two columns.
    const auto slide = running(u"right", MemorySurface({}), test::filled({4, 1}, kColorKey), 0.1);
    EXPECT_EQ(test::drawn_bounds(frame(*slide, {4, 1}), 0), Rect{});
    slide->set_op(std::make_unique<CopyOp>());
    EXPECT_EQ(test::drawn_bounds(frame(*slide, {4, 1}), 0), (Rect{2, 0, 4, 1}));
}

TEST(Flip, ShowsEachPictureExactlyAtItsEndAndNothingEdgeOn) {
    constexpr Point kBox{240, 294};
    const MemorySurface from = test::noise(kBox, 1);
    const MemorySurface to = test::noise(kBox, 2);
    const auto flip = running(u"flip", from, to, 0.0);
    // The comparison sits inside EXPECT_TRUE because EXPECT_EQ would print both large pictures on
    // a mismatch.
    EXPECT_TRUE(frame(*flip, kBox) == from);
    flip->step(0.2);
    // After 0.2 s the picture is edge-on, so the frame stays blank.
    EXPECT_TRUE(frame(*flip, kBox) == MemorySurface(kBox));
    // Starting again in the middle of a run replaces it, and backward begins with the to picture.
    flip->start(owning(from), Direction::Backward, owning(to));
    EXPECT_TRUE(frame(*flip, kBox) == to);
}

TEST(Flip, StartsFromAShorterPictureAtTheTopOfTheBox) {
    constexpr Point kBox{240, 294};
    const MemorySurface from = test::noise({240, 146}, 1);
    // The rows below the 146 of the from picture stay zero, as the from picture is neither
    // stretched nor centred.
    MemorySurface expected(kBox);
    RenderSurface view(expected);
    owning(from).blit(view, {}, CopyOp());
    EXPECT_TRUE(frame(*running(u"flip", from, test::noise(kBox, 2), 0.0), kBox) == expected);
}

TEST(Flip, ShowsTheBackUprightInPerspective) {
    RenderSurface to({100, 100});
    to.fill({}, {100, 100}, ColorFillOp('b'));
    // Marking the upper left quarter makes a mirrored or upside-down picture show up in the
    // samples below.
    to.fill({}, {50, 50}, ColorFillOp('a'));
    const PixelRows rows =
        test::rows_of(frame(*running(u"flip", MemorySurface(to.size()), *to.target(), 0.3), {100, 100}));
    const auto drawn_width = [&](int y) { return 100 - std::ranges::count(rows[y], '.'); };
    // Left and right of the centre above the middle, then left below it, give "a", "b" and "b".
    // Row 5 is blank because the turned picture is less high than its box.
    EXPECT_EQ(rows[30].substr(45, 1) + rows[30][55] + rows[60][45] + rows[5][50], "abb.");
    // The upper part is farther away and thus narrower.
    EXPECT_LT(drawn_width(35), drawn_width(55));
}

TEST(Flip, StaysInsideItsBoxAndBothSurfacesWhateverTheirSizes) {
    constexpr Point kTarget{20, 20};
    // Empty, one pixel high or wide, and larger than the target, paired in both roles.
    const Point sizes[] = {{0, 0}, {9, 1}, {1, 2}, {7, 3}, {30, 31}, {3, 200}};
    for (const Point from : sizes) {
        for (const Point to : sizes) {
            const auto flip = running(u"flip", test::filled(from, 1), test::filled(to, 1), 0.0);
            for (; flip->running(); flip->step(0.013)) {
                for (const Point origin : {Point{-6, -6}, Point{3, 3}, Point{15, 18}}) {
                    const Rect drawn = test::drawn_bounds(frame(*flip, kTarget, origin), 0);
                    // The box has the size of the to picture, whatever the size of the from
                    // picture.
                    ASSERT_TRUE(drawn.empty() || drawn.intersected(Rect::at(origin, to)) == drawn);
                }
            }
        }
    }
}

} // namespace
} // namespace kivrel
