#include "host/timer.h"

#include <thread>

#include "host_test.h"
#include "support/wait.h"

namespace kivrel::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::ExitedWithCode;
using testing::IsEmpty;

class TimerTest : public HostTest, public TimerListener {
protected:
    void on_timer(Timer& timer) override { fired_.push_back(&timer); }

    const Deadline deadline_; ///< A cancel waits until the timer says that it is done.
    std::vector<Timer*> fired_;
    Timer first_{*this};
    Timer second_{*this};
};

TEST_F(TimerTest, FiresOnceWhenItsLatestStartIsDue) {
    first_.start(0.1);
    driver_.run_for(50ms);
    first_.start(0.7);
    driver_.run_for(699ms);
    EXPECT_THAT(fired_, IsEmpty());
    driver_.frame(1ms);
    EXPECT_THAT(fired_, ElementsAre(&first_));
    driver_.run_for(2s);
    EXPECT_THAT(fired_, ElementsAre(&first_));
}

TEST_F(TimerTest, EachFiresWhenItIsDueAndThoseDueTogetherInTheOrderOfTheirStarts) {
    second_.start(0.05);
    first_.start(0.02);
    driver_.run_for(20ms);
    EXPECT_THAT(fired_, ElementsAre(&first_));
    driver_.run_for(29ms);
    EXPECT_THAT(fired_, ElementsAre(&first_));
    driver_.frame(1ms);
    EXPECT_THAT(fired_, ElementsAre(&first_, &second_));

    fired_.clear();
    second_.start(0.05);
    first_.start(0.02);
    driver_.frame(100ms);
    EXPECT_THAT(fired_, ElementsAre(&second_, &first_));
}

TEST_F(TimerTest, ACancelledOrDestroyedTimerNeverFiresAndLeavesOthersAlone) {
    first_.start(0);
    second_.start(0);
    first_.cancel();
    Timer(*this).start(0.01);
    EXPECT_THAT(fired_, IsEmpty());
    driver_.run_for(100ms);
    EXPECT_THAT(fired_, ElementsAre(&second_));
}

/// Completes on a thread of its own when it is told to. A cancel has it complete only once the thread that cancels has
/// gone to sleep waiting for it, after taking every wake-up that was already waiting.
class Errand : public CActive {
public:
    void complete() {
        worker_ = std::jthread([this] { notify(); });
    }

    void await_completion() { worker_ = {}; }

    std::optional<std::thread::id> ran_on;

private:
    void RunL() override { ran_on = std::this_thread::get_id(); }

    void DoCancel() override {
        worker_ = std::jthread([this, canceller = gettid()] {
            eventually_asleep(canceller);
            notify();
        });
    }

    std::jthread worker_;
};

TEST_F(TimerTest, CancellingWaitsForAnotherThreadAndLosesNoOtherCompletion) {
    Errand cancelled;
    Errand completed;
    cancelled.set_active();
    completed.set_active();
    first_.start(0);
    completed.complete();
    completed.await_completion();
    cancelled.cancel(); // takes the wake-ups of both other completions before its own comes
    EXPECT_FALSE(cancelled.is_active());

    EXPECT_TRUE(eventually([&] {
        driver_.frame();
        return !completed.is_active();
    }));
    EXPECT_EQ(completed.ran_on, std::this_thread::get_id());
    EXPECT_EQ(cancelled.ran_on, std::nullopt);
    EXPECT_THAT(fired_, ElementsAre(&first_));
}

TEST_F(TimerTest, MisuseEndsTheProcess) {
    const auto activate_twice = [] {
        Errand errand;
        errand.set_active();
        errand.set_active();
    };
    EXPECT_EXIT(activate_twice(), ExitedWithCode(1), "Object [0-9]+ is already active");
    EXPECT_EXIT(Errand().notify(), ExitedWithCode(1), "Active object [0-9]+ is not active");
    EXPECT_EXIT(Errand().set_active(), ExitedWithCode(1), "Active object [0-9]+ is already active");
    EXPECT_EXIT(AppHost(u"Another"), ExitedWithCode(1), "Singleton is already instantiated");
}

} // namespace
} // namespace kivrel::test
