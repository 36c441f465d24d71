/*
 * Checks what a finger does to a list: taps on rows and their buttons, presses that are broken
 * off, drags, flings and the spring at both ends. The tests steer a ListRig and read the result
 * from the ids it recorded, from pixels in column 0, whose colour tells a pressed row from a
 * normal one, and from the tops of rows. Speeds follow from the rig's clock, which advances only
 * with its frames, so the number of frames in a drag decides how fast the fling is.
 */
#include <map>

#include "list_rig.h"

namespace kivrel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(ListPointer, ATapShowsTheRowPressedAndClicksIt) {
    ListRig rig(20);
    rig.press(50);
    // Nine pixels each way still leave this a tap, whereas ten sideways break a press off in
    // AnInterruptedPressClicksNothing.
    rig.move(59, 19);
    // The request must not pull the row from under the finger: row 1 stays at 40 and gets the
    // click.
    rig.list().scroll_to(10);
    rig.frame();
    EXPECT_EQ(rig.pixel(40), ListRig::kPressed);
    EXPECT_EQ(rig.pixel(39), ListRig::kNormal);
    rig.release(59, 19);
    rig.frame();
    EXPECT_THAT(rig.clicked, ElementsAre(1));
    EXPECT_EQ(rig.pixel(40), ListRig::kNormal);
}

TEST(ListPointer, AButtonInARowTakesTheTapFromTheRow) {
    ListRig rig(20);
    rig.press(50, ListRig::kButtonX);
    rig.frame();
    EXPECT_EQ(rig.pixel(50), ListRig::kNormal);
    rig.release(50, ListRig::kButtonX);
    EXPECT_THAT(rig.button_clicks, ElementsAre(1));

    rig.press(50, ListRig::kButtonX);
    rig.list().refresh_item(1); // Replaces the button.
    rig.release(50, ListRig::kButtonX);
    EXPECT_THAT(rig.clicked, IsEmpty());
}

TEST(ListPointer, AnInterruptedPressClicksNothing) {
    const std::map<std::string, std::function<void(ListRig&, int)>> interruptions{
        {"a sideways move", [](ListRig& rig, int x) { rig.move(10, x + 10); }},
        {"a reset", [](ListRig& rig, int) { rig.reset(); }},
        {"the item's removal", [](ListRig& rig, int) { rig.remove(0); }},
        {"a release on another row", [](ListRig& rig, int x) { rig.release(45, x); }},
        {"hiding the screen",
         [](ListRig& rig, int) {
             rig.screen.set_visible(false);
             rig.screen.set_visible(true);
         }},
    };
    for (const auto& [what, interrupt] : interruptions) {
        // Each interruption is tried on the row itself and on its button.
        for (const int x : {10, ListRig::kButtonX}) {
            ListRig rig(20);
            rig.press(10, x);
            interrupt(rig, x);
            rig.frame();
            EXPECT_EQ(rig.pixel(10), ListRig::kNormal) << what;
            // After the removal another item lies under the finger, and it must not take this
            // release as its click.
            rig.release(10, x);
            EXPECT_THAT(rig.clicked, IsEmpty()) << what;
            EXPECT_THAT(rig.button_clicks, IsEmpty()) << what;
        }
    }
}

TEST(ListPointer, AClickMayDoAnythingToTheListAndRunFramesMeanwhile) {
    const std::vector<std::function<void(ListRig&)>> deeds{
        [](ListRig& rig) { rig.reset(); },     [](ListRig& rig) { rig.reload(); },
        [](ListRig& rig) { rig.remove(1); },   [](ListRig& rig) { rig.list().refresh_all(); },
        [](ListRig& rig) { rig.release(50); },
    };
    for (const auto& deed : deeds) {
        for (const int x : {10, ListRig::kButtonX}) {
            ListRig rig(20);
            rig.in_click = [&] {
                deed(rig);
                // Frames run while the click that caused them is still being delivered, so the
                // list updates and paints inside its own call.
                rig.settle();
            };
            rig.tap(50, x);
            rig.frame();
            // One tap counts once, even when the deed sends another release from inside the click.
            EXPECT_EQ(rig.clicked.size() + rig.button_clicks.size(), 1U);
            EXPECT_EQ(rig.shown[1].id, rig.items[1].id);
            EXPECT_EQ(rig.pixel(50), ListRig::kNormal);
        }
    }
}

TEST(ListPointer, TheRowsFollowTheFingerHoweverLongItRests) {
    ListRig rig(20);
    // Row 5 starts at 5 * 40 = 200, so its top and the finger share the same y from here on.
    rig.press(200);
    for (const int y : {170, 100}) {
        rig.run(30);
        rig.move(y);
        rig.frame();
        EXPECT_EQ(rig.top_of(5), y);
    }
    rig.run(30);
    rig.release(100);
    rig.settle();
    EXPECT_EQ(rig.top_of(5), 100);
}

TEST(ListPointer, AFlingCoastsHalfAsManyPixelsAsItsLimitedSpeed) {
    struct Case {
        int frames, coast;
    };
    // 200 pixels in 20 frames of 0.01 s are 1000 a second and coast about 500. Ten frames give
    // 2000 and about 1000, and five give no more, so 2000 is the limit. A drag of four frames
    // starts no fling.
    for (const Case c : {Case{20, 490}, {10, 990}, {5, 990}, {4, 0}}) {
        ListRig rig(1000);
        rig.drag(300, 100, c.frames);
        rig.release(100);
        rig.run(300);
        const int scrolled = rig.shown.front().index * ListRig::kRowHeight - rig.shown.front().top;
        EXPECT_NEAR(scrolled - 200, c.coast, 5) << "200 pixels in " << c.frames << " frames";
    }
}

TEST(ListPointer, ATapOnAMovingListOnlyStopsIt) {
    ListRig rig(1000);
    rig.drag(300, 100, 10);
    rig.release(100);
    rig.run(5);
    rig.tap(100);
    rig.frame();
    // frame() returns false when nothing has to be drawn, so the list already stands still.
    EXPECT_FALSE(rig.frame());
    EXPECT_THAT(rig.clicked, IsEmpty());
}

TEST(ListPointer, PulledPastAnEndItResistsAndSpringsBack) {
    ListRig rig(20);
    rig.drag(0, 2000, 100);
    rig.run(10);
    // A pull of 2000 pixels moves the rows by less than half the list's height of 320.
    EXPECT_EQ(rig.top_of(0), 159);
    rig.release(2000);
    rig.run(10);
    // The spring takes back 40 pixels in 10 frames of 0.01 s, or 400 a second.
    EXPECT_EQ(rig.top_of(0), 119);
    rig.settle();
    EXPECT_EQ(rig.top_of(0), 0);
}

/// How far the rows have moved up, to the pixel.
int scrolled(const ListRig& rig) {
    // Holds only while the rows above are all kRowHeight high and a row is shown. Row 5 with its
    // top at -20 gives 5 * 40 + 20 = 220.
    return rig.shown.front().index * ListRig::kRowHeight - rig.shown.front().top;
}

TEST(ListPointer, AFlingLosesSpeedFrameByFrameAndFiveTimesFasterUnderAFinger) {
    ListRig rig(1000);
    rig.drag(300, 100, 10);
    rig.release(100);
    const std::vector<int> coasting{220, 240, 259, 278, 297, 315, 332, 350, 367, 383, 400, 416};
    const std::vector<int> held{431, 446, 458, 470, 480, 489, 497, 505};
    for (const int expected : coasting) {
        rig.frame();
        EXPECT_EQ(scrolled(rig), expected);
    }
    // The finger brakes the list but does not stop it at once: a frame's step falls from 15 to 8
    // pixels in eight frames, while coasting took twelve to go from 20 to 16.
    rig.press(100);
    for (const int expected : held) {
        rig.frame();
        EXPECT_EQ(scrolled(rig), expected);
    }
}

TEST(ListPointer, AFlingIntoTheEndOvershootsBrakesAndSpringsBack) {
    ListRig rig(20, R"(scroll_border_max="0,20")");
    rig.drag(300, 100, 10);
    rig.release(100);
    // Past 500 pixels the last row leaves its rest 20 pixels above the bottom; the spring runs at 8 pixels a frame.
    const std::vector<int> frames{240, 279, 316, 351, 385, 418, 449, 479, 508, 535, 561, 584, 605, 623,
                                  638, 649, 657, 661, 654, 646, 638, 630, 622, 614, 606, 598, 590, 582,
                                  574, 566, 558, 550, 542, 534, 526, 518, 510, 502, 500, 500};
    for (std::size_t i = 0; i < frames.size(); ++i) {
        rig.frame(0.02);
        // Twenty rows of 40 and the border of 20 make 820 pixels, less the 320 in view, so the
        // list rests at 500. It overshoots to 661 in frame 18 before the spring wins.
        EXPECT_EQ(scrolled(rig), frames[i]) << "frame " << i + 1;
    }
    rig.settle();
    EXPECT_EQ(rig.top_of(19), 260);
}

TEST(ListPointer, AShortListSpringsBackToItsTopAndNoFurther) {
    ListRig rig(3);
    rig.drag(100, 50, 1);
    rig.release(50);
    for (int i = 0; i < 20; ++i) {
        // At 400 pixels a second a step of 0.03 s covers 12 pixels, so a spring that did not stop
        // at the rest position could carry row 2 below its place at 80.
        rig.frame(0.03);
        EXPECT_LE(rig.top_of(2), 80);
    }
    EXPECT_EQ(rig.top_of(0), 0);
}

} // namespace
} // namespace kivrel::test
