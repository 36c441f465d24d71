#pragma once

#include <chrono>
#include <cstdint>
#include <utility>

#include "platform/system/clock.h"

namespace kivrel {

using platform::tick_count;

/// Remembers the tick count of its construction.
struct TickStamp {
    std::uint32_t ticks = tick_count();
};

/// Measures seconds, to the millisecond, from its construction.
class Stopwatch {
public:
    void restart() { start_ = platform::uptime(); }

    double elapsed() const { return Seconds(platform::uptime() - start_).count(); }

    /// The elapsed seconds, and a restart.
    double lap() {
        const auto previous = std::exchange(start_, platform::uptime());
        return Seconds(start_ - previous).count();
    }

private:
    using Seconds = std::chrono::duration<double>;

    platform::Milliseconds start_ = platform::uptime();
};

} // namespace kivrel
