#pragma once

#include "host/active.h"

namespace kivrel {

class Timer;

class TimerListener {
public:
    virtual ~TimerListener() = default;
    virtual void on_timer(Timer& timer) = 0;
};

/// Calls its listener once, on the UI thread, when a delay has passed. Any thread may make one; it is started and
/// cancelled on the UI thread, while the Application exists.
class Timer final : private CActive {
public:
    explicit Timer(TimerListener& listener) : listener_(listener) {}
    ~Timer() override { cancel(); }

    /// Starting a pending timer starts it over.
    void start(double seconds);

    using CActive::cancel;

private:
    void RunL() override { listener_.on_timer(*this); }
    void DoCancel() override;

    TimerListener& listener_;
};

} // namespace kivrel
