/*
 * Checks the thread wrapper, the copy-on-write buffer and the binding of library functions. The
 * thread test runs on a ManualClock, so an hour's sleep ends as soon as the test advances the
 * clock.
 */
#include <gtest/gtest.h>

#include "support/scratch_home.h"
#include "support/wait.h"
#include "utility/dynamic_library.h"
#include "utility/shared_buffer.h"
#include "utility/stopwatch.h"
#include "utility/thread.h"

namespace kivrel {
namespace {

using namespace std::chrono_literals;

struct Sleeper final : Thread {
    // Joins here because `run()` uses this class's members, which would be gone by the time the
    // base destructor runs.
    ~Sleeper() override { join(); }
    void run() override {
        platform::sleep_until(wake_at);
        ++runs;
    }

    // Read when the object is made, so the ManualClock has to exist before the Sleeper.
    platform::Milliseconds wake_at = platform::uptime() + 1h;
    int runs = 0;
};

TEST(Thread, RunsOnceAtATimeAndSleepsByTheSteppedClock) {
    platform::ManualClock clock;
    Stopwatch stopwatch;
    Sleeper sleeper;
    EXPECT_TRUE(sleeper.start());
    // The first run is still asleep until the clock moves, so a second start is refused.
    EXPECT_FALSE(sleeper.start());

    clock.advance(1h);
    ASSERT_TRUE(test::eventually([&] { return !sleeper.is_running(); }));
    EXPECT_EQ(sleeper.runs, 1);
    // A lap returns the seconds so far and starts counting again, hence the zero that follows.
    EXPECT_EQ(stopwatch.lap(), 3600);
    EXPECT_EQ(stopwatch.elapsed(), 0);

    // `wake_at` has passed by now, so this run ends without another step of the clock.
    EXPECT_TRUE(sleeper.start());
    sleeper.join();
    EXPECT_EQ(sleeper.runs, 2);
}

TEST(SharedBuffer, IsCopiedOnlyWhenASharedOneIsWritten) {
    SharedBuffer first(1);
    const SharedBuffer second = first;
    *first.writable_data() = std::byte{7};
    EXPECT_EQ(*second.data(), std::byte{0});
    // After the write above, `first` no longer shares its bytes, so writing again must not move
    // them.
    const std::byte* own = first.data();
    EXPECT_EQ(first.writable_data(), own);
}

TEST(DynamicLibrary, BindsRealAndBuiltInFunctions) {
    const test::ScratchHome home;
    EXPECT_EQ(DynamicLibrary(u"libm.so.6").find<double(double)>("sqrt")(9), 3);
    EXPECT_FALSE(DynamicLibrary(u"%app_path%/missing.so").is_loaded());

    const platform::AnyFunction ring = [] {};
    platform::provide_function(u"phone.dll", "Ring", ring);
    // The name differs in case from the one provided and still finds the built-in library.
    DynamicLibrary phone(u"Phone.DLL");
    EXPECT_EQ(phone.find<void()>("Ring"), ring);
    phone.release();
    EXPECT_EQ(phone.find<void()>("Ring"), nullptr);
}

} // namespace
} // namespace kivrel
