#pragma once

#include <chrono>
#include <cstdint>

namespace kivrel::platform {

using Milliseconds = std::chrono::milliseconds;

/// Time since the process first asked. It never runs backwards.
Milliseconds uptime();

/// The low 32 bits of the uptime: compare two counts by their difference.
std::uint32_t tick_count();

std::chrono::system_clock::time_point utc_now();

void sleep_until(Milliseconds deadline);
void sleep_for(Milliseconds duration);

/// While one lives, time stands still for the whole process and moves only when it is stepped. The thread that made it
/// steps it by sleeping; any other thread sleeps until the clock has been stepped far enough, or is gone.
class ManualClock {
public:
    explicit ManualClock(std::chrono::system_clock::time_point utc = utc_now());
    ~ManualClock();
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    void advance(Milliseconds duration);

    /// Whether another thread sleeps until a time that the clock has yet to reach: it stays where it is until the
    /// clock is stepped.
    bool has_sleeper() const;
};

} // namespace kivrel::platform
