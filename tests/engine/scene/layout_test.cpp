/*
 * Checks how elements get their size and place. The first test works on Placement alone, for one
 * axis; the others build a small tree, let it lay itself out, and compare boxes, measures or
 * layout notices. A parent's measure is made from its children's measures and borders, so a change
 * below has to reach every ancestor. The notices show which elements were placed again, and on
 * which axis.
 */
#include "engine/widgets/text_element.h"
#include "support/scene_test.h"

namespace kivrel::test {
namespace {

TEST(Placement, EveryAnchorModeSizesAndPlacesAFittingAndAnOversizedChild) {
    struct Case {
        std::u16string_view name;
        std::pair<int, int> fitting; // size and offset
        std::pair<int, int> oversized;
        int extent;
    };
    // The parent is 100 long with borders of 10 and 20. MIN_SIDE cuts an oversized child to 90,
    // keeping only the near border, and MAX_SIDE to 80 at offset 0. BOTH_SIDE always takes 100 -
    // 10 - 20 = 70. CENTER puts 50 at 10 + (70 - 50) / 2 = 20. The NO_SIZE modes ask nothing of
    // the parent (extent 0), and except for BOTH_SIDE_NO_SIZE they let 200 stand.
    const Case cases[] = {
        {u"MIN_SIDE", {50, 10}, {90, 10}, 80},        {u"BOTH_SIDE", {70, 10}, {70, 10}, 80},
        {u"MAX_SIDE", {50, 30}, {80, 0}, 80},         {u"RATIO", {50, 10}, {70, 10}, 80},
        {u"CENTER", {50, 20}, {70, 10}, 80},          {u"MIN_SIDE_NO_SIZE", {50, 10}, {200, 10}, 0},
        {u"MAX_SIDE_NO_SIZE", {50, 30}, {200, 0}, 0}, {u"BOTH_SIDE_NO_SIZE", {70, 10}, {70, 10}, 0},
        {u"CENTER_NO_SIZE", {50, 20}, {200, 10}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        const Placement placement{.anchor = parse_anchor_mode(c.name).value(), .border_min = 10, .border_max = 20};
        const auto placed = [&](int preferred) {
            const int size = placement.anchor_size(preferred, 100);
            return std::pair(size, placement.anchor_offset(size, 100));
        };
        EXPECT_EQ(placed(50), c.fitting);
        EXPECT_EQ(placed(200), c.oversized);
        EXPECT_EQ(placement.anchor_extent(50), c.extent);
        // Here the borders alone need more than the parent has, which must not give a negative
        // size.
        EXPECT_GE(placement.anchor_size(50, 5), 0);
    }
}

using Layout = SceneTest;

struct LayoutCounter : EventListener {
    void on_horizontal_layout(Element& /*element*/) override { notices += 'h'; }
    void on_vertical_layout(Element& /*element*/) override { notices += 'v'; }

    std::string notices;
};

// The box is 1 + 20 + 3 = 24 wide and 2 + 10 + 5 = 17 high; the hidden child still counts, the
// NO_SIZE one does not. It lands at x = 100 - 5 - 24 = 71 and y = (100 - 17) / 2 = 41, rounded
// down. A mode name in the wrong case is ignored, so that node fills the width.
TEST_F(Layout, AParentGrowsAroundItsChildrenAndPlacesThemInTargetCoordinates) {
    build(R"(<node id="box" anchor_x="MAX_SIDE" anchor_y="CENTER" border_max="5,0">
               <node id="inner" border_min="1,2" design_size="20,10" border_max="3,5"/>
               <node anchor_x="MIN_SIDE_NO_SIZE" anchor_y="MIN_SIDE_NO_SIZE" design_size="80,80"/>
             </node>
             <node id="misspelt" string.anchor_x="min_side" design_size="10,10"/>)");
    find(u"inner").set_visible(false);
    root.invalidate_layout();
    lay_out();
    EXPECT_EQ(box_of(find(u"box")), Rect::at({71, 41}, {24, 17}));
    EXPECT_EQ(box_of(find(u"inner")), Rect::at({72, 43}, {20, 10}));
    EXPECT_EQ(find(u"misspelt").width(), 100);
}

TEST_F(Layout, OnlyThePathToAChangeIsPlacedAgain) {
    build(R"(<node id="changed"><node id="leaf"/></node><node id="still"/>)");
    LayoutCounter changed;
    LayoutCounter still;
    bind_element(root, u"changed", &changed);
    bind_element(root, u"still", &still);
    lay_out();
    EXPECT_EQ(changed.notices, "");

    find(u"leaf").set_design_size({5, 5});
    EXPECT_TRUE(root.layout_pending());
    lay_out();
    EXPECT_FALSE(root.layout_pending());
    EXPECT_EQ(changed.notices, "hv");
    EXPECT_EQ(still.notices, "");

    // A new height brings only a vertical notice, but a new width brings both, horizontal first.
    resize({100, 50});
    EXPECT_EQ(still.notices, "v");
    resize({50, 50});
    EXPECT_EQ(still.notices, "vhv");
}

TEST_F(Layout, AParentCanShrinkAsFarAsItsChildrenCan) {
    build(R"(<node id="box" anchor_x="MIN_SIDE">
               <text id="grows" font="body" text="Wide text" grow="1" design_size="5,0" border_min="3,0"
                     border_max="4,0"/>
               <node design_size="9,0" anchor_x="MAX_SIDE_NO_SIZE"/>
             </node>)");
    const int wide = find<TextElement>(u"grows").font().measure(u"Wide text").x;
    // The first number is the wanted width, the text's own, and the second the least width, the
    // design size of 5. Both include the borders, 3 + 4.
    EXPECT_EQ(find(u"box").measure(Axis::Horizontal), (Measure{wide + 7, 5 + 7}));
}

// The first measure, of an empty root, must not be kept once a child is appended.
TEST_F(Layout, AChildInsertedAfterAMeasureCounts) {
    EXPECT_EQ(root.measure(Axis::Horizontal), Measure{});
    auto child = std::make_unique<Element>();
    child->set_design_size({30, 0});
    root.append_child(std::move(child));
    EXPECT_EQ(root.measure(Axis::Horizontal), (Measure{30, 30}));
}

} // namespace
} // namespace kivrel::test
