/*
 * Drives a scrolling list through ListRig: a test changes the items or the scroll position, lets
 * frames pass with frame(), run() or settle(), and then compares the ids and tops of the rows in
 * view. Rows are 40 high unless a test says otherwise and the view starts 320 high, so eight rows
 * fill it. Rows that come, go or change height do so over several frames, so some tests stop
 * halfway to check the position in between.
 */
#include "list_rig.h"

namespace kivrel::test {
namespace {

using testing::ElementsAre;

// Leaves 10 above the first row and 20 below the last one, so the ends of the scroll range differ
// from the edges of the view.
constexpr const char* kBorders = R"(scroll_border_min="0,10" scroll_border_max="0,20")";

TEST(ListRows, OnlyTheRowsInViewAreEverMade) {
    ListRig rig(100'000);
    EXPECT_THAT(rig.shown_ids(), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7));
    rig.list().scroll_to(70'000);
    rig.frame();
    EXPECT_EQ(rig.top_of(70'000), 0);
    EXPECT_FALSE(rig.list().get_item_position(0));
    rig.list().refresh_item(3);
    // Eight rows at the start and eight more at 70,000 make 16. Refreshing item 3, which is out of
    // view, adds none.
    EXPECT_EQ(rig.rows_created, 16);
    EXPECT_FALSE(rig.frame()) << "a list at rest asks for no repaint";
}

TEST(ListRows, ItsOwnChildrenFillTheSpaceWithoutRows) {
    ListRig rig(2, kBorders);
    EXPECT_EQ(rig.pixel(9), ListRig::kBackground);
    EXPECT_EQ(rig.pixel(10), ListRig::kNormal);
    EXPECT_EQ(rig.pixel(89), ListRig::kNormal);
    // Two rows of 40 below the border of 10 cover 10 to 89.
    EXPECT_EQ(rig.pixel(90), ListRig::kBackground);
    rig.remove(0);
    rig.remove(0);
    rig.settle();
    for (const int y : {0, 10, 89, 319}) EXPECT_EQ(rig.pixel(y), ListRig::kBackground) << y;
}

TEST(ListRows, ScrollingToAnItemStopsAtTheEnds) {
    struct Case {
        int count, to, item, top;
    };
    // The last row stops at 320 - 20 - 40 = 260, so aiming at 47 or at the missing 99 ends in the
    // same place. Three rows need only 10 + 120 + 20 = 150, so that list stays at its top.
    for (const Case c : {Case{50, 20, 20, 10}, {50, -5, 0, 10}, {50, 47, 49, 260}, {50, 99, 49, 260}, {3, 2, 0, 10}}) {
        ListRig rig(c.count, kBorders);
        rig.list().scroll_to(c.to);
        rig.frame();
        EXPECT_EQ(rig.top_of(c.item), c.top) << "item " << c.to << " of " << c.count;
    }
}

TEST(ListRows, ShrinkingKeepsTheLastRowInViewAndGrowingLeavesNoSpaceBelowIt) {
    ListRig rig(50, kBorders);
    rig.list().scroll_to(50);
    rig.frame();
    for (const int height : {150, 400}) {
        rig.stage.size.y = height;
        rig.frame();
        EXPECT_EQ(rig.top_of(49), height - 60);
    }
}

TEST(ListRows, AnInsertedRowGrowsAndARemovedOneCollapses) {
    ListRig rig(20);
    rig.insert(2);
    rig.run(11);
    // Halfway through its growth the new row is 20 high: 40 + 40 + 20 = 100.
    EXPECT_EQ(rig.top_of(3), 100);
    rig.settle();
    EXPECT_THAT(rig.shown_ids(), ElementsAre(0, 1, 20, 2, 3, 4, 5, 6));

    rig.remove(1);
    rig.run(10);
    // Index 1 is now item 20, which stands below the 20 that remain of the removed row. The tap at
    // 50 lands in that remainder.
    EXPECT_EQ(rig.top_of(1), 60);
    rig.tap(50);
    EXPECT_THAT(rig.clicked, ElementsAre()) << "a collapsing row cannot be chosen";
    rig.settle();
    EXPECT_THAT(rig.shown_ids(), ElementsAre(0, 20, 2, 3, 4, 5, 6, 7));
}

TEST(ListRows, ChangesAboveAScrolledListLeaveItsRowsInPlace) {
    ListRig rig(50);
    rig.list().scroll_to(20);
    rig.frame();
    rig.insert(20);
    rig.insert(0);
    rig.settle();
    EXPECT_EQ(rig.shown.front().id, 20);
    rig.remove(22);
    rig.settle(0.03);
    // Index 22 now means item 21, which stays at 40 while the gap above it is filled from above.
    EXPECT_EQ(rig.top_of(22), 40);
}

TEST(ListRows, AListAtItsTopShowsANewFirstItem) {
    for (const char* attributes : {"", kBorders}) {
        ListRig rig(50, attributes);
        const int top = rig.top_of(0);
        rig.insert(0);
        rig.settle();
        EXPECT_EQ(rig.shown.front().id, 50);
        EXPECT_EQ(rig.top_of(0), top);
    }
}

TEST(ListRows, RowsGrowAroundThePressedOne) {
    ListRig rig(50);
    rig.press(130);
    for (int i = 0; i < 6; ++i) rig.insert(3);
    rig.settle();
    // Six insertions move the held item from index 3 to 9, but not on the screen: the rows above
    // it give way instead.
    EXPECT_EQ(rig.top_of(9), 120);
    EXPECT_THAT(rig.shown_ids(), ElementsAre(52, 51, 50, 3, 4, 5, 6, 7));

    rig.items[9].height = 80;
    rig.list().refresh_item(9);
    rig.run(5);
    // The row gains 40 in all, 20 each way. After five frames it has gained 10, so its top is at
    // 120 - 5.
    EXPECT_EQ(rig.top_of(9), 115) << "the pressed row grows both ways";
    rig.settle();
    EXPECT_EQ(rig.top_of(9), 100);
    EXPECT_EQ(rig.top_of(10), 180);
    rig.release(130);
    EXPECT_THAT(rig.clicked, ElementsAre(3));
}

TEST(ListRows, ABurstOfInsertionsCostsAFewRowsAFrame) {
    ListRig rig(20);
    for (int i = 0; i < 5000; ++i) rig.insert(2 + i);
    rig.rows_created = 0;
    rig.run(5);
    EXPECT_EQ(rig.rows_created, 4);
    rig.settle();
    EXPECT_THAT(rig.shown_ids(), ElementsAre(0, 1, 20, 21, 22, 23, 24, 25));
    EXPECT_LE(rig.rows_created, 12);
}

TEST(ListRows, RemovingEverythingInViewBringsTheRestBack) {
    ListRig rig(5000);
    for (ListRig::Item& item : rig.items) item.height = 15; // Gone within one long frame.
    rig.list().scroll_to(3000);
    rig.frame();
    while (rig.count() > 3) rig.remove(3);
    // The items that are left lie far above the old scroll position, so the list must find its way
    // back to the top.
    rig.settle(0.1);
    EXPECT_THAT(rig.shown_ids(), ElementsAre(0, 1, 2));
    EXPECT_EQ(rig.top_of(0), 0);
}

TEST(ListRows, AnItemWithoutARowCountsAsRemoved) {
    ListRig rig(12);
    for (const int index : {0, 5, 11}) rig.items[index].gone = true;
    rig.list().scroll_to(12);
    rig.frame();
    rig.insert(6).gone = true;
    rig.settle();
    EXPECT_THAT(rig.shown_ids(), ElementsAre(2, 3, 4, 6, 7, 8, 9, 10));
    rig.list().scroll_to(0);
    rig.frame();
    // Twelve items and one inserted, less the four without a row, leave 9. Item 0 is above the
    // view until the list scrolls back, so the count is taken after that.
    EXPECT_EQ(rig.list().item_count(), 9);
}

TEST(ListRows, ARefreshedRowTakesOnItsNewContentAndHeight) {
    ListRig rig(20);
    rig.items[1] = {.id = 77, .height = 60};
    rig.list().refresh_item(1);
    rig.settle();
    EXPECT_EQ(rig.shown[1].id, 77);
    EXPECT_EQ(rig.top_of(2), 100);
}

TEST(ListRows, AGrowingListFollowsItsRowsUpToTheRoomThatItHas) {
    ListRig rig(2, R"(grow="1" anchor_y="RATIO" border_min="0,100" )" + std::string(kBorders));
    EXPECT_EQ(rig.list().height(), 110);
    rig.insert(2);
    rig.settle();
    EXPECT_EQ(rig.list().height(), 150);

    while (rig.count() < 20) rig.insert(0);
    rig.settle();
    // The stage offers 320 less the border of 100, while twenty rows would need 830.
    EXPECT_EQ(rig.list().height(), 220);
    rig.drag(300, -700, 100);
    rig.frame();
    EXPECT_EQ(rig.top_of(19), 260) << "the end can be reached, and not passed";
    EXPECT_EQ(rig.list().height(), 220);
}

} // namespace
} // namespace kivrel::test
