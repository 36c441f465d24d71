/*
 * Checks how the arrow keys move a list's highlight and which row the other keys reach while it
 * moves. Each test sends strokes or held keys to a ListRig and lets time pass in frames. It then
 * compares the highlight's position, counted in rows with fractions on the way, with the tops of
 * rows and the item ids that the rig recorded for clicks. Model changes made directly in the rig's
 * items need a reset or refresh before the list can show them.
 */
#include "list_rig.h"

namespace kivrel::test {
namespace {

using testing::ElementsAre;

// Sends `repeats` presses in all, of which the first is marked as new and the others as repeats,
// with three frames after each. The key is then released and the list comes to rest.
void hold(ListRig& rig, KeyCode key, int repeats) {
    for (int i = 0; i < repeats; ++i) {
        rig.screen.on_key({key, true, i == 0});
        rig.run(3);
    }
    rig.screen.on_key({key, false});
    rig.settle();
}

TEST(ListKeys, TheHighlightGlidesInFromAnEdgeAndEnterChoosesItsRow) {
    ListRig rig(20);
    // No arrow has been pressed yet, so there is no highlighted row to take Enter.
    EXPECT_FALSE(rig.screen.on_key({KeyCode::Enter, true}));
    rig.stroke(KeyCode::Down);
    rig.run(5);
    EXPECT_NEAR(rig.list().highlight_position().value(), 0.24, 0.02);
    rig.run(10);
    rig.stroke(KeyCode::Enter);
    EXPECT_THAT(rig.clicked, ElementsAre(1));

    rig.settle();
    // Row 1 covers the pixels 40 to 79, so 39 and 80 belong to its neighbours.
    for (const int y : {39, 40, 79, 80}) EXPECT_EQ(rig.pixel(y) == ListRig::kHighlight, y == 40 || y == 79) << y;
    rig.stroke(KeyCode::Right);
    EXPECT_THAT(rig.button_clicks, ElementsAre(1)) << "other keys go to the highlighted row";

    rig.tap(300);
    rig.frame();
    EXPECT_EQ(rig.pixel(40), ListRig::kNormal);
    // The tap took the highlight away. Eight rows of 40 fill the 320 pixels, so Up comes in from
    // row 7 at the bottom and stops at 6, just as Down went from row 0 to 1.
    rig.stroke(KeyCode::Up);
    rig.settle();
    EXPECT_EQ(rig.list().highlight_position(), 6);
}

TEST(ListKeys, AStrokeGlidesToTheNextRowSlowingDownToItsLeastSpeedWhileTheListScrolls) {
    struct Frame {
        double position;
        int second_row_top;
    };
    // The highlight starts at row 3 of 40 pixels; past the list's middle the rows scroll and keep it there, until
    // the list's top comes back into view on the way up.
    const std::vector<Frame> down{
        {3.09500, 40}, {3.18501, 40}, {3.27006, 40}, {3.35015, 40}, {3.42530, 40}, {3.49554, 40}, {3.56089, 37},
        {3.62138, 35}, {3.67703, 32}, {3.72789, 30}, {3.77400, 29}, {3.81540, 27}, {3.85216, 25}, {3.88435, 24},
        {3.91206, 23}, {3.93706, 22}, {3.96206, 21}, {3.98706, 20}, {4.00000, 20}, {4.00000, 20},
    };
    const std::vector<Frame> up{
        {3.90500, 23}, {3.81499, 27}, {3.72994, 30}, {3.64985, 34}, {3.57470, 37}, {3.50446, 39}, {3.43911, 40},
        {3.37862, 40}, {3.32297, 40}, {3.27211, 40}, {3.22600, 40}, {3.18460, 40}, {3.14784, 40}, {3.11565, 40},
        {3.08794, 40}, {3.06294, 40}, {3.03794, 40}, {3.01294, 40}, {3.00000, 40}, {3.00000, 40},
    };
    ListRig rig(20);
    rig.stroke(KeyCode::Down, 3);
    rig.settle();
    for (const auto& [key, frames] : {std::pair{KeyCode::Down, down}, std::pair{KeyCode::Up, up}}) {
        rig.stroke(key);
        for (std::size_t i = 0; i < frames.size(); ++i) {
            // The steps shrink from 0.095 rows to 0.025 a frame, which at 0.02 s is a least speed
            // of 1.25 rows a second.
            rig.frame(0.02);
            EXPECT_NEAR(rig.list().highlight_position().value(), frames[i].position, 1e-5) << "frame " << i + 1;
            // The highlight's middle lies at 40 * position + 20, and whatever exceeds the list's
            // middle, 160, is scrolled away. Position 4 gives 180, so the rows move up by 20 and
            // row 1 stands at 20.
            EXPECT_EQ(rig.top_of(1), frames[i].second_row_top) << "frame " << i + 1;
            // These two frames lie on either side of the halfway point, 3.49554 and 3.56089 on the
            // way down, so choosing the nearest row would give two different answers.
            if (i == 5 || i == 6) rig.stroke(KeyCode::Enter);
        }
    }
    EXPECT_THAT(rig.clicked, ElementsAre(4, 4, 3, 3)) << "Enter chooses the row that it is heading for";
}

TEST(ListKeys, KeysThatFollowAStrokeWithinAFrameGoToTheRowThatTheStrokeChose) {
    ListRig rig(20);
    rig.stroke(KeyCode::Down, 3);
    rig.settle();
    rig.stroke(KeyCode::Enter);
    for (const KeyCode arrow : {KeyCode::Down, KeyCode::Up, KeyCode::Up}) {
        rig.stroke(arrow);
        // One frame covers only a fraction of a row, yet Enter and Right must already reach the
        // new row.
        rig.frame();
        rig.stroke(KeyCode::Enter);
        rig.stroke(KeyCode::Right);
        rig.settle();
    }
    EXPECT_THAT(rig.clicked, ElementsAre(3, 4, 3, 2));
    EXPECT_THAT(rig.button_clicks, ElementsAre(4, 3, 2));
}

TEST(ListKeys, EveryStrokeIsWorthOneRowAtAnyPaceAndFrameRate) {
    for (const double dt : {0.001, 0.016, 0.1}) {
        for (const int frames_between : {0, 1, 7, 40}) {
            ListRig rig(100);
            for (int i = 0; i < 40; ++i) {
                // Thirty strokes down and ten up leave row 20, even with no frame between them.
                rig.stroke(i < 30 ? KeyCode::Down : KeyCode::Up);
                for (int frame = 0; frame < frames_between; ++frame) rig.frame(dt);
            }
            rig.settle(dt);
            EXPECT_EQ(rig.list().highlight_position(), 20) << dt << " s, " << frames_between << " frames";
            // A row of 40 centred in 320 pixels has its top at (320 - 40) / 2 = 140.
            EXPECT_NEAR(rig.top_of(20), 140, 1) << "it is kept in the middle";
        }
    }
}

TEST(ListKeys, ARepeatedPressSpeedsItUpUntilTheKeyIsReleased) {
    ListRig rig(20);
    rig.screen.on_key({KeyCode::Down, true});
    // The third field marks this press as a repeat of a key that is still down.
    rig.screen.on_key({KeyCode::Down, true, false});
    rig.run(12);
    rig.screen.on_key({KeyCode::Enter, true});
    EXPECT_THAT(rig.clicked, ElementsAre(2)) << "where it settles once the key is let go";
    rig.run(3);
    // That is 1.5 rows in 15 frames of 0.01 s, or ten rows a second on average. Released here, the
    // highlight goes on to the whole row 2.
    EXPECT_NEAR(rig.list().highlight_position().value(), 1.5, 1e-6);
    rig.screen.on_key({KeyCode::Down, false});
    rig.settle();
    EXPECT_EQ(rig.list().highlight_position(), 2);
}

TEST(ListKeys, ItPassesOverRowsThatCannotBeSelected) {
    ListRig rig(30);
    for (ListRig::Item& item : rig.items) item.selectable = item.id == 1 || item.id == 3 || item.id == 20;
    // This item is selectable but has no height, and is passed over all the same: Down from row 3
    // must reach 20.
    rig.items[10] = {.id = 10, .height = 0};
    rig.reset();
    const std::vector<std::pair<KeyCode, int>> steps{
        {KeyCode::Down, 3}, {KeyCode::Down, 20}, {KeyCode::Up, 3}, {KeyCode::Up, 1}, {KeyCode::Up, 1}};
    for (const auto& [key, row] : steps) {
        rig.stroke(key);
        rig.settle();
        EXPECT_EQ(rig.list().highlight_position(), row);
    }
    EXPECT_EQ(rig.top_of(0), 0);
}

TEST(ListKeys, AHeldKeyRunsToTheOutermostSelectableRowAndShowsTheEnd) {
    ListRig rig(200, R"(scroll_border_min="0,10" scroll_border_max="0,20")");
    // The highlight has to stop one row short of each end, while the view still scrolls on to show
    // the end itself.
    rig.items.front().selectable = rig.items.back().selectable = false;
    rig.reset();
    hold(rig, KeyCode::Down, 100);
    EXPECT_EQ(rig.list().highlight_position(), 198);
    // The last row rests above the border: 320 - 20 - 40 = 260.
    EXPECT_EQ(rig.top_of(199), 260);
    hold(rig, KeyCode::Up, 100);
    EXPECT_EQ(rig.list().highlight_position(), 1);
    EXPECT_EQ(rig.top_of(0), 10);
}

TEST(ListKeys, ArrowsStopAFlingAndNoKeyMovesTheHighlightWhileARowIsPressed) {
    ListRig rig(1000);
    rig.drag(300, 100, 10);
    rig.release(100);
    rig.run(5);
    rig.stroke(KeyCode::Down);
    // No frame has run since the stroke, so this is where the fling had brought the rows.
    const int top = rig.shown.front().top;
    rig.settle();
    EXPECT_EQ(rig.shown.front().top, top);

    rig.press(150);
    rig.stroke(KeyCode::Down);
    rig.stroke(KeyCode::Enter);
    rig.settle();
    EXPECT_EQ(rig.list().highlight_position(), std::nullopt);
    EXPECT_THAT(rig.clicked, testing::IsEmpty());
}

TEST(ListKeys, TheHighlightStaysWithItsItemAndOutlivesIt) {
    ListRig rig(4);
    rig.stroke(KeyCode::Down, 2);
    rig.settle();
    rig.insert(0);
    rig.insert(0);
    // The ids are now 5, 4, 0, 2, 3, and the highlighted item 2 has moved from index 2 to 3.
    // Removing index 3 twice more passes the highlight to item 3, which takes its place, and then
    // to item 0, the last one left.
    rig.remove(3);
    rig.stroke(KeyCode::Enter);
    for (int i = 0; i < 2; ++i) {
        rig.settle();
        rig.remove(3);
        rig.stroke(KeyCode::Enter);
    }
    EXPECT_THAT(rig.clicked, ElementsAre(2, 3, 0));
}

TEST(ListKeys, RowsWithoutHeightGetNoHighlight) {
    ListRig rig(50);
    for (ListRig::Item& item : rig.items) item.height = 0;
    // Rows take their height from the model when they are bound, so this stroke still finds rows
    // of 40 pixels; the refresh then takes the height away under a moving highlight.
    rig.stroke(KeyCode::Down);
    rig.list().refresh_all();
    hold(rig, KeyCode::Down, 20);
    hold(rig, KeyCode::Up, 20);
    EXPECT_EQ(rig.list().highlight_position(), std::nullopt);
}

} // namespace
} // namespace kivrel::test
