/*
 * Feeds presses and moves to the tracker and checks the resulting speed in units per second, which
 * is signed against the finger's motion.
 */
#include "engine/widgets/list/velocity_tracker.h"

#include <gtest/gtest.h>

namespace kivrel {
namespace {

TEST(VelocityTracker, MeasuresTheLastQuarterSecond) {
    struct Case {
        const char* what;
        std::vector<PointerEvent> moves;
        Point velocity;
    };
    // Each case starts with a press at 0,0 and time 0. At 250 ms it still counts: 100 * 1000 / 250
    // = 400. At 251 ms the sample from 201 is the oldest: 10 * 1000 / 50 = 200.
    const std::vector<Case> cases{
        {"inside the dead zone", {{9, -9, 100}}, {0, 0}},
        {"too short to tell", {{0, 30, 49}}, {0, 0}},
        {"the shortest span", {{-10, 30, 50}}, {200, -600}},
        {"truncated", {{0, 20, 60}}, {0, -333}},
        {"the press just counts", {{0, 90, 200}, {0, 100, 250}}, {0, -400}},
        {"the press is too old", {{0, 90, 201}, {0, 100, 251}}, {0, -200}},
        {"the finger rested", {{0, 100, 100}, {0, 100, 351}}, {0, 0}},
        {"back in the dead zone", {{0, 50, 50}, {0, 5, 100}}, {0, -50}},
    };
    for (const Case& c : cases) {
        VelocityTracker tracker;
        tracker.on_button({.down = true});
        for (const PointerEvent& move : c.moves) tracker.on_move(move);
        EXPECT_EQ(tracker.velocity(), c.velocity) << c.what;
    }
}

TEST(VelocityTracker, KeepsOnlyTheNewestSamples) {
    VelocityTracker tracker;
    tracker.on_button({.down = true});
    // Ever faster, so that the speed tells which sample is the oldest: the first move, once the press has gone.
    for (int i = 1; i <= 25; ++i) tracker.on_move({0, 100 + i * i, 4 * i});
    // The last move is at 725 after 100 ms; a press still kept would give -7250 instead of -6500.
    EXPECT_EQ(tracker.velocity().y, (1 - 625) * 1000 / (100 - 4));
}

} // namespace
} // namespace kivrel
