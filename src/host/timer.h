#pragma once

#include "host/active.h"

namespace kivrel {

class Timer;

class TimerListener {
public:
    virtual ~TimerListener() = default;
    virtual void on_timer(Timer& timer) = 0;
};

/// The active object behind a `Timer`.
class CActiveTimer final : public CActive {
public:
    CActiveTimer(Timer& owner, TimerListener& listener) : owner_(owner), listener_(listener) {}
    ~CActiveTimer() override { cancel(); }

private:
    void RunL() override { listener_.on_timer(owner_); }
    void DoCancel() override;

    Timer& owner_;
    TimerListener& listener_;
};

/// Calls its listener once, on the UI thread, when a delay has passed. Any thread may make one; it is started and
/// cancelled on the UI thread, while the Application exists.
class Timer {
public:
    explicit Timer(TimerListener& listener) : active_(*this, listener) {}

    /// Starting a pending timer starts it over.
    void start(double seconds);
    void cancel() { active_.cancel(); }

private:
    CActiveTimer active_;
};

} // namespace kivrel
