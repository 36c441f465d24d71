/*
 * Tests when the application steps, draws, rests and handles notices. Some tests push single
 * frames or spans of time through the driver; others run the real loop and act from within its
 * waits or from a ticker, and then something must quit it. Time is the manual clock throughout, so
 * step lengths can be compared exactly. The first fixture starts from a shown screen, a registered
 * witness and an open gate, and the second adds a record of when each step took place.
 */
#include <memory>
#include <stdexcept>
#include <thread>

#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <QTimer>

#include "host/timer.h"
#include "host_test.h"
#include "support/wait.h"

namespace kivrel::test {
namespace {

using namespace std::chrono_literals;
using testing::DoubleEq;
using testing::ElementsAre;

class MessageLoopTest : public HostTest {
protected:
    MessageLoopTest() {
        show(red_);
        register_witness();
        app_.open_gate();
        // Showing the screen has already caused steps and paints, which must not count in the
        // tests.
        red_.steps.clear();
        red_.paints = 0;
    }

    /// Runs `action` once the real loop has nothing left to do but wait: in the next wait that it begins, however
    /// long its turn before that takes.
    void when_waiting(std::function<void()> action) {
        // The connection exists only once connect has returned, yet the slot needs it to
        // disconnect itself; sharing it through a pointer solves that.
        auto waiting = std::make_shared<QMetaObject::Connection>();
        *waiting = QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                                    &context_, [this, waiting, action = std::move(action)] {
                                        QObject::disconnect(*waiting);
                                        // The action runs as an ordinary event of the loop and not
                                        // inside the signal, where the loop is just about to
                                        // block.
                                        QTimer::singleShot(0, &context_, action);
                                    });
    }

    const Deadline deadline_; ///< The real loop runs until something quits it.
    QObject context_;
};

TEST_F(MessageLoopTest, AStepCoversTheTimeSinceTheLastWithinBounds) {
    for (const auto elapsed : {0ms, 25ms, 5000ms}) driver_.frame(elapsed);
    // No time at all still gives 1 ms, 25 ms pass unchanged, and five seconds are cut to a tenth
    // of a second.
    EXPECT_THAT(red_.steps, ElementsAre(DoubleEq(0.001), DoubleEq(0.025), DoubleEq(0.1)));
}

TEST_F(MessageLoopTest, AChangeIsDrawnTwiceAndThenNothingInEitherOutput) {
    driver_.run_for(1s);
    EXPECT_EQ(red_.paints, 0);
    red_.request_repaint();
    driver_.run_for(1s);
    EXPECT_EQ(red_.paints, 2);

    app_.use_gdi_display(Taskbar::Shown);
    driver_.run_for(1s);
    // Switching the output counts as a change too, and adds two paints to the two before.
    EXPECT_EQ(red_.paints, 4);
    show(green_);
    EXPECT_EQ(pixel_at({1, 1}), kGreen);
}

TEST_F(MessageLoopTest, AFloodOfNoticesNeitherStarvesDrawingNorCostsAFrameEach) {
    constexpr int kNotices = 1000;
    // Each notice costs a millisecond and asks for a repaint, so the flood lasts one second of the
    // clock.
    witness_.on_notice = [&] {
        clock_.advance(1ms);
        red_.request_repaint();
    };
    std::thread([&] {
        // The thread is joined before the loop runs, so that all notices are waiting in the queue
        // at once.
        for (int item = 0; item < kNotices; ++item) witness_.post_notice(item);
    }).join();
    ASSERT_TRUE(driver_.run_until([&] { return witness_.events.size() == kNotices; }));
    EXPECT_EQ(witness_.events.back(), "notice 999");
    // Between 50 and 200 paints for 1000 notices: drawing goes on during the flood, but at least
    // five notices share a frame on average.
    EXPECT_THAT(red_.paints, testing::AllOf(testing::Gt(kNotices / 20), testing::Lt(kNotices / 5)));
}

// The clock stands still in this test, so no rest ever runs out: only input can bring the second step about.
TEST_F(MessageLoopTest, InputEndsTheRestAndANoticeIsHandledWithinIt) {
    // The notice comes during the rest after the first step. Its handler waits for the loop to
    // block again, which shows that the notice alone brought no step, and only then presses the
    // key that does.
    when_waiting([&] { witness_.post_notice(1); });
    witness_.on_notice = [&] {
        when_waiting([&] {
            EXPECT_EQ(red_.steps.size(), 1);
            red_.on_update = [&] { app_.quit(); };
            driver_.key(KeyCode::Down);
        });
    };
    app_.run();
    EXPECT_EQ(red_.steps.size(), 2);
}

TEST_F(MessageLoopTest, AnIdleProgramStopsSteppingButStillDrawsWhatANoticeChanges) {
    app_.go_idle();
    clock_.advance(1min);
    // A minute passes before each of the two waits, and still there is no second step. The notice
    // then pushes a screen, whose first update quits the loop.
    when_waiting([&] {
        clock_.advance(1min);
        when_waiting([&] {
            EXPECT_EQ(red_.steps.size(), 1);
            witness_.post_notice(1);
        });
    });
    witness_.on_notice = [&] { app_.push_screen(green_, Layer::FullScreen, Animate::No); };
    green_.on_update = [&] { app_.quit(); };
    app_.run();
    EXPECT_EQ(pixel_at({1, 1}), kGreen);
    EXPECT_THAT(green_.steps, ElementsAre(DoubleEq(0.01))) << "the long rest is not part of the step";
}

/// Runs the real loop while time passes by 10 ms with each turn of the window system's own loop, and notes the time of
/// every step.
class QuietLoopTest : public MessageLoopTest {
protected:
    void run_for(
        platform::Milliseconds duration, const std::function<void()>& on_tick = [] {}) {
        const platform::Milliseconds end = platform::uptime() + duration;
        QTimer ticker;
        ticker.callOnTimeout([&] {
            clock_.advance(10ms);
            on_tick();
            // Strictly later than the end, so that the tick at the end itself still takes place.
            if (platform::uptime() > end) app_.quit();
        });
        ticker.start(0);
        // The probe calls this once for every step it notes, which keeps both lists in line as
        // long as they start out empty.
        red_.on_update = [&] { step_times_.push_back(platform::uptime()); };
        app_.run();
    }

    /// The seconds from each step to the next. The first step of a run covers no time, and is left out.
    std::vector<double> gaps() const {
        std::vector<double> gaps;
        for (std::size_t i = 1; i < step_times_.size(); ++i) {
            gaps.push_back(std::chrono::duration<double>(step_times_[i] - step_times_[i - 1]).count());
        }
        return gaps;
    }

    // Drops the first step to match gaps(), so the two can be compared item by item. At least one
    // step must have been noted.
    std::vector<double> steps() const { return {red_.steps.begin() + 1, red_.steps.end()}; }

    std::vector<platform::Milliseconds> step_times_;
};

TEST_F(QuietLoopTest, RestsGrowLongWhileNothingIsDrawnAndEveryStepCoversAllTheTimeSinceTheLast) {
    run_for(12s);
    // Holds exactly: a planned rest counts in full, even where it is longer than the tenth of a
    // second that bounds a late frame.
    EXPECT_EQ(steps(), gaps());
    EXPECT_THAT(steps(), testing::Contains(testing::Ge(0.45))) << "rests of half a second";
    EXPECT_EQ(red_.paints, 0);
}

TEST_F(QuietLoopTest, ANoticeInALongRestComesAfterAStepForTheTimeRestedAndBeforeAShortOne) {
    // A multiple of the 10 ms tick, so that the ticker meets this time exactly, and only once.
    const platform::Milliseconds post_at = platform::uptime() + 5030ms;
    // Empty until the notice has come, so that a notice that got lost fails the test.
    std::optional<std::size_t> steps_before_notice;
    witness_.on_notice = [&] {
        steps_before_notice = red_.steps.size();
        // A step for the time rested was made just before, at the very time of the notice.
        EXPECT_EQ(step_times_.back(), platform::uptime());
        clock_.advance(50ms); // a slow handler, which the next step covers
    };
    run_for(6s, [&] {
        if (platform::uptime() == post_at) witness_.post_notice(1);
    });
    ASSERT_TRUE(steps_before_notice);
    EXPECT_EQ(steps(), gaps());
    // The count taken in the handler is the index of the step after it. That step covers the slow
    // 50 ms and at most two more ticks.
    EXPECT_LE(red_.steps.at(*steps_before_notice), 0.07);
}

// Each input comes to an idle program, which stops stepping once it has been quiet for a second unless the input has
// ended its idleness.
TEST_F(QuietLoopTest, InputButTextAndActivationEndIdlenessSoThatStepsGoOnWhenItIsQuiet) {
    // The order matters. The move needs a pen that is down, and the press for it ends idleness, so
    // the program is sent idle again before the move itself; the activation first lifts that pen
    // and does the same.
    const std::pair<std::string, std::function<void()>> inputs[] = {
        {"key", [&] { driver_.key(KeyCode::Down); }},
        {"soft key", [&] { driver_.key(KeyCode::SoftLeft); }},
        {"press",
         [&] {
             driver_.press({1, 1});
             driver_.release({1, 1});
         }},
        {"move",
         [&] {
             driver_.press({1, 1});
             app_.go_idle();
             driver_.move({2, 2});
         }},
        {"activation",
         [&] {
             driver_.release({2, 2});
             app_.go_idle();
             driver_.activate();
         }},
        {"text", [&] { driver_.compose(u"a"); }},
    };
    constexpr platform::Milliseconds kEach = 3s;
    const platform::Milliseconds start = platform::uptime();
    std::size_t next = 0;
    std::vector<std::string> stepping_when_quiet;
    run_for(kEach * std::size(inputs), [&] {
        const platform::Milliseconds now = platform::uptime();
        if (now < start + next * kEach) return;
        // Judges the previous input at the end of its three seconds: a step within the last second
        // means that the program was no longer idle. Text is the one input expected not to do
        // this.
        if (next > 0 && step_times_.back() > now - kEach + 2s) stepping_when_quiet.push_back(inputs[next - 1].first);
        // The last tick has no input left to send, and only judges the one before.
        if (next < std::size(inputs)) {
            app_.go_idle();
            inputs[next].second();
        }
        ++next;
    });
    EXPECT_THAT(stepping_when_quiet, ElementsAre("key", "soft key", "press", "move", "activation"));
}

TEST_F(MessageLoopTest, NoticesTimersAndFramesGoOnUnderADialogThatAClickOpened) {
    struct Alarm : TimerListener {
        void on_timer(Timer& /*timer*/) override { rang = true; }
        bool rang = false;
    } alarm;
    Timer timer(alarm);
    witness_.on_notice = [&] { app_.push_screen(green_, Layer::FullScreen, Animate::No); };
    // The dialog opens from inside the handling of the release, so the application is still busy
    // with the click while the dialog is up.
    red_.on_input = [&](const std::string& event) {
        if (event.starts_with("release")) app_.show_message(u"Hello", u"OK");
    };
    // Set before the tap, which does not return until the dialog is gone. The loop in here runs in
    // place of the application's own, and ends only when the timer has rung and the new screen has
    // been painted.
    driver_.on_next_dialog([&](Dialog&) {
        timer.start(0.01);
        witness_.post_notice(1);
        // Enough for the timer of 10 ms to fall due; the clock does not move by itself.
        clock_.advance(40ms);
        QEventLoop dialogs_own_loop;
        while (!alarm.rang || green_.paints == 0) dialogs_own_loop.processEvents(QEventLoop::WaitForMoreEvents);
    });
    driver_.tap({1, 1});
    EXPECT_EQ(pixel_at({1, 1}), kGreen);
}

TEST_F(MessageLoopTest, AnExceptionFromAClickLeavesThroughTheLoop) {
    red_.on_input = [](const std::string&) { throw std::runtime_error("unfit skin"); };
    // Pressed from within the running loop, so the exception has to find its way from an event
    // handler out to the caller of run.
    when_waiting([&] { driver_.press({1, 1}); });
    EXPECT_THROW(app_.run(), std::runtime_error);
    // After the exception no further frame is run.
    EXPECT_FALSE(driver_.frame());
}

} // namespace
} // namespace kivrel::test
