/*
 * Checks how tables divide their length among their children. The first test calls share_out() on
 * bare cells; the others build tables from markup and look at the measures and boxes that come
 * out. A measure pairs the preferred size with the smallest one, and a cell's ratio decides who
 * gets the space that is left over.
 */
#include "engine/widgets/table_element.h"
#include "engine/widgets/text_element.h"
#include "support/scene_test.h"

namespace kivrel::test {
namespace {

TEST(TableShares, MinimumsComeFirstThenPreferredSizesThenRatios) {
    struct Case {
        int available;
        std::vector<TableCell> cells;
        std::vector<int> shares;
    };
    const auto cell = [](int preferred, int minimum, int ratio = 0) {
        return TableCell{.wanted = {preferred, minimum}, .ratio = ratio};
    };
    // Minimums of 60 and 90 do not fit in 100 and are scaled down to 40 and 60. In the second case
    // the 50 left after the minimums is split in three, rounded so that the sum stays 200. In the
    // fourth, 60 remain after the preferred sizes and go 1 to 2, so 80 + 20 and 60 + 40. A
    // negative ratio takes nothing, and the huge ratios add up to more than a 32-bit int holds.
    std::vector<Case> cases = {
        {100, {cell(80, 60), cell(120, 90)}, {40, 60}},
        {200, {cell(100, 50), cell(100, 50), cell(100, 50)}, {66, 67, 67}},
        {100, {cell(60, 0), cell(10, 0), cell(60, 0)}, {44, 10, 46}},
        {300, {cell(100, 50), cell(80, 80, 1), cell(60, 20, 2)}, {100, 100, 100}},
        {100, {cell(10, 10), cell(0, 0, -1)}, {10, 0}},
        {100, {cell(0, 0, 2'000'000'000), cell(0, 0, 2'000'000'000)}, {50, 50}},
    };
    for (Case& c : cases) {
        share_out(c.cells, c.available);
        std::vector<int> shares;
        for (const TableCell& served : c.cells) shares.push_back(served.share);
        EXPECT_EQ(shares, c.shares);
    }
}

using Table = SceneTest;

TEST_F(Table, VisibleChildrenLineUpWithTheirBorders) {
    build(R"(<vtable id="table" top="10">
               <node id="head" design_size="0,20" border_min="3,2" border_max="0,4"/>
               <node id="body" table_ratio="1"/>
               <node id="foot" design_size="0,10"/>
             </vtable>)");
    // The head takes 2 + 20 + 4 and the foot 10; the body has no size of its own and adds nothing.
    EXPECT_EQ(find(u"table").measure(Axis::Vertical), (Measure{36, 36}));
    EXPECT_EQ(box_of(find(u"head")), (Rect{3, 12, 100, 32}));
    // The body gets what is left between the head's end at 10 + 26 = 36 and the foot's start at
    // 90.
    EXPECT_EQ(box_of(find(u"body")), (Rect{0, 36, 100, 90}));

    find(u"foot").set_visible(false);
    find(u"table").remove_child(find(u"head"));
    lay_out();
    EXPECT_EQ(box_of(find(u"body")), (Rect{0, 10, 100, 100}));
    // A hidden child is not placed, so it keeps its last box even where the body now covers it.
    EXPECT_EQ(box_of(find(u"foot")), (Rect{0, 90, 100, 100}));

    resize({100, 10});
    // The table starts at 10, so nothing is left of a height of 10 and the body's height is 0, not
    // negative.
    EXPECT_EQ(box_of(find(u"body")), (Rect{0, 10, 100, 10}));
}

TEST_F(Table, ItCanShrinkByWhatItsChildrenCanGiveUp) {
    build(R"(<htable id="table" anchor_x="MIN_SIDE">
               <text id="name" font="body" text="Wide" grow="1" border_min="2,0"/>
               <node design_size="10,0"/>
             </htable>
             <htable id="designed" design_size="500,0"><node design_size="10,0"/></htable>)");
    const int wide = find<TextElement>(u"name").font().measure(u"Wide").x;
    // The growing text can shrink to nothing, but its border of 2 and the fixed 10 cannot.
    EXPECT_EQ(find(u"table").measure(Axis::Horizontal), (Measure{wide + 12, 12}));
    EXPECT_EQ(find(u"designed").measure(Axis::Horizontal), (Measure{500, 10}));
}

TEST_F(Table, AChildThatChangedWhileHiddenIsLaidOutWhenItReturns) {
    build(R"(<htable><node id="cell" table_ratio="1"><node id="leaf" anchor_x="MIN_SIDE"/></node></htable>)");
    find(u"cell").set_visible(false);
    find(u"leaf").set_design_size({30, 0});
    // This layout passes over the hidden cell, and the leaf's change must still be pending
    // afterwards.
    lay_out();
    find(u"cell").set_visible(true);
    lay_out();
    EXPECT_EQ(find(u"leaf").width(), 30);
}

} // namespace
} // namespace kivrel::test
