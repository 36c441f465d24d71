/*
 * Builds scenes from markup, renders them on a root of 100 by 100 and checks single pixels, paint
 * counts and the pixels held. The first tests cover the order of drawing and the caches, which
 * keep an element's picture until something inside it changes. The others follow an animated
 * change of visibility, where the flag switches at once and update moves the picture afterwards.
 */
#include "support/scene_test.h"

namespace kivrel::test {
namespace {

constexpr Pixel kBlack = 0x0000;
constexpr Pixel kRed = 0xF800;
constexpr Pixel kBlue = 0x001F;

struct PaintCounter : Element {
    void paint(RenderSurface& /*surface*/, Point /*origin*/) override { ++paints; }

    int paints = 0;
};

using Drawing = SceneTest;

TEST_F(Drawing, LaterChildrenCoverEarlierOnesUntilTheyAreHidden) {
    build(R"(<color color="#ff0000"/><node left="50"><color id="top" color="#0000ff" left="10"/></node>)");
    EXPECT_EQ(pixel({59, 0}), kRed);
    EXPECT_EQ(pixel({60, 0}), kBlue);
    find(u"top").set_visible(true);
    // Setting the value it already has must not cost a repaint.
    EXPECT_FALSE(root.needs_repaint());
    find(u"top").set_visible(false);
    EXPECT_EQ(pixel({60, 0}), kRed);
}

TEST_F(Drawing, ACacheIsPaintedOnlyAfterAChangeAndFreedWhenHidden) {
    build(R"(<node id="cached" cache="1"/>)");
    find(u"cached").append_child(std::make_unique<PaintCounter>());
    auto& counter = dynamic_cast<PaintCounter&>(*find(u"cached").children()[0]);
    render();
    // Repaints the screen but reports no change inside the cached node, so the kept picture is
    // drawn again and the counter stays at 1.
    root.request_repaint();
    render();
    EXPECT_EQ(counter.paints, 1);
    // The request has to reach the cache above the counter, or the old picture would be shown.
    counter.request_repaint();
    render();
    EXPECT_EQ(counter.paints, 2);

    const int held = get_render_memory();
    // Hiding an ancestor is enough, and the 100 by 100 pixels are released without another render.
    root.set_visible(false);
    EXPECT_EQ(held - get_render_memory(), 100 * 100);
}

TEST_F(Drawing, WithoutACacheEveryPictureOfTheElementIsPaintedAnew) {
    build(R"(<node id="plain"/>)");
    Element& plain = find(u"plain");
    plain.append_child(std::make_unique<PaintCounter>());
    render();
    // One painting comes from render and one from each of these calls, as nothing is kept between
    // them.
    plain.render_cache();
    plain.render_cache();
    EXPECT_EQ(dynamic_cast<PaintCounter&>(*plain.children()[0]).paints, 3);
}

TEST_F(Drawing, OnlyACacheWithAnAlphaLevelLeavesItsEmptyPartsAlone) {
    build(R"(<color color="#ff0000"/>
             <node cache="1" right="50"/>
             <node cache="1" cache_alpha="0" left="50"><color color="#0000ff" left="10"/></node>)");
    // Parts of a cache that nobody painted hold the colour key. Without an alpha level the cache
    // is copied whole, key included, over the red.
    EXPECT_EQ(pixel({0, 0}), kColorKey);
    // Column 59 belongs to the second cache but is empty there, so the red below shows through.
    EXPECT_EQ(pixel({59, 0}), kRed);
    EXPECT_EQ(pixel({60, 0}), kBlue);
}

/// A red sheet that slides in from the right in 0.2 s.
class VisibilityAnimation : public SceneTest {
protected:
    VisibilityAnimation() { build(R"(<color id="sheet" color="#ff0000" visibility_animation="right"/>)"); }

    Element& sheet() { return find(u"sheet"); }

    int red_columns_after(double seconds) {
        root.update(seconds);
        int count = 0;
        // The sheet is the only thing drawn, so a column without it is black.
        for (int x = 0; x < root.width(); ++x) count += pixel({x, 0}) != kBlack ? 1 : 0;
        return count;
    }
};

TEST_F(VisibilityAnimation, TheFlagChangesAtOnceAndThePictureTurnsBackWhereItStands) {
    sheet().set_visible_animated(false);
    EXPECT_FALSE(sheet().visible());
    EXPECT_EQ(red_columns_after(0.05), 75);
    EXPECT_EQ(red_columns_after(0.05), 50);
    // Turning back goes on from the 50 columns in view: a quarter of the run later there are 75,
    // not 25.
    sheet().set_visible_animated(true);
    EXPECT_EQ(red_columns_after(0.05), 75);
    sheet().set_visible_animated(false);
    EXPECT_EQ(red_columns_after(1), 0);
}

TEST_F(VisibilityAnimation, AChangeAtOnceEndsTheAnimation) {
    sheet().set_visible_animated(false);
    sheet().set_visible(true);
    // The sheet is complete because set_visible dropped the run; a run still going would have half
    // the columns left.
    EXPECT_EQ(red_columns_after(0.1), 100);

    // As a menu does when a submenu is chosen while it is still opening.
    for (int opening = 0; opening < 2; ++opening) {
        sheet().set_visible(false);
        sheet().set_visible_animated(true);
        // Both rounds give 25, since hiding at once discards the first opening. Had the second
        // gone on from there, it would show 50.
        EXPECT_EQ(red_columns_after(0.05), 25);
    }
}

TEST_F(VisibilityAnimation, ItShowsThePendingLayoutButLeavesTheRootToBeFitted) {
    sheet().set_visible(false);
    root.append_child(std::make_unique<Element>());
    sheet().set_visible_animated(true);
    // The animation needs a finished layout for its picture, so the new sibling already has its
    // width. The root's own fitting still has to happen later, and its pending mark must survive.
    EXPECT_EQ(root.children().back()->width(), 100);
    EXPECT_TRUE(root.layout_pending());
}

} // namespace
} // namespace kivrel::test
