/*
 * Gives the process one clock that follows real time or, while `manual` is set, stands still
 * between steps. Readers and sleepers share it under one mutex, and a step wakes the waiting
 * threads, which then check their own deadlines again.
 */
#include "platform/system/clock.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace kivrel::platform {
namespace {

using std::chrono::steady_clock;
using std::chrono::system_clock;

struct ManualTime {
    Milliseconds uptime;
    system_clock::time_point utc;
    std::thread::id stepper;
};

struct Clock {
    std::mutex mutex;
    std::condition_variable stepped;
    /// Until when each thread that waits for a step sleeps.
    std::vector<Milliseconds> sleepers;
    steady_clock::time_point origin = steady_clock::now();
    std::optional<ManualTime> manual;

    // Takes no lock itself: the caller holds the mutex, which is not recursive.
    Milliseconds uptime() const {
        return manual ? manual->uptime : std::chrono::floor<Milliseconds>(steady_clock::now() - origin);
    }

    void advance(Milliseconds duration) {
        manual->uptime += duration;
        manual->utc += duration;
        stepped.notify_all();
    }
};

Clock& the_clock() {
    static Clock clock;
    return clock;
}

} // namespace

Milliseconds uptime() {
    const std::lock_guard lock(the_clock().mutex);
    return the_clock().uptime();
}

std::uint32_t tick_count() {
    // The cast keeps the count modulo 2^32, which wraps after about 49.7 days. Across the wrap, 5
    // - 4294967290 is still 11 in unsigned arithmetic.
    return static_cast<std::uint32_t>(uptime().count());
}

system_clock::time_point utc_now() {
    const std::lock_guard lock(the_clock().mutex);
    return the_clock().manual ? the_clock().manual->utc : system_clock::now();
}

void sleep_until(Milliseconds deadline) {
    Clock& clock = the_clock();
    std::unique_lock lock(clock.mutex);
    // A wake-up proves nothing: the step may have been too short, or the clock may have changed
    // between real and manual. Each round therefore picks its branch anew.
    while (clock.uptime() < deadline) {
        if (!clock.manual) {
            clock.stepped.wait_for(lock, deadline - clock.uptime());
        } else if (clock.manual->stepper == std::this_thread::get_id()) {
            clock.advance(deadline - clock.uptime());
        } else {
            clock.sleepers.push_back(deadline);
            clock.stepped.wait(lock);
            // Threads with equal deadlines have an entry each, so just one is erased, no matter
            // whose.
            clock.sleepers.erase(std::ranges::find(clock.sleepers, deadline));
        }
    }
}

void sleep_for(Milliseconds duration) {
    sleep_until(uptime() + duration);
}

ManualClock::ManualClock(system_clock::time_point utc) {
    const std::lock_guard lock(the_clock().mutex);
    the_clock().manual = ManualTime{the_clock().uptime(), utc, std::this_thread::get_id()};
}

ManualClock::~ManualClock() {
    Clock& clock = the_clock();
    const std::lock_guard lock(clock.mutex);
    // Must come before the reset, as uptime() still reads the manual time here. If the steps ended
    // at 90000 ms, the origin moves to 90 s ago.
    clock.origin = steady_clock::now() - clock.uptime(); // real time goes on from where the steps ended
    clock.manual.reset();
    clock.stepped.notify_all();
}

void ManualClock::advance(Milliseconds duration) {
    const std::lock_guard lock(the_clock().mutex);
    the_clock().advance(duration);
}

bool ManualClock::has_sleeper() const {
    Clock& clock = the_clock();
    const std::lock_guard lock(clock.mutex);
    // A thread that was woken stays listed until it gets the mutex back, so deadlines already
    // reached are left out.
    return std::ranges::any_of(clock.sleepers, [&](Milliseconds deadline) { return deadline > clock.uptime(); });
}

} // namespace kivrel::platform
