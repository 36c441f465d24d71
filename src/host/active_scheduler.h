#pragma once

#include <deque>
#include <vector>

#include "host/active.h"
#include "platform/system/clock.h"
#include "platform/ui/message_queue.h"
#include "utility/critical_section.h"

namespace kivrel {

/// Runs completed active objects on the UI thread in the order of their completion, and completes timers, all on one
/// timer of the platform. Only `notify` may be called from another thread.
class CActiveScheduler {
public:
    explicit CActiveScheduler(platform::MessageQueue& queue);

    /// No object may be active any more.
    ~CActiveScheduler();

    void set_active(CActive& object);
    void notify(CActive& object);
    void cancel(CActive& object);
    void process_actives();

    /// Makes `timer` active and notifies it after `seconds`. A pending one is cancelled first.
    void start_timer(CActive& timer, double seconds);

    /// Makes a pending timer due now.
    void expire_timer(const CActive& timer);

    /// Notifies the timers that are due, in the order in which they were started.
    void check_timers();

private:
    struct PendingTimer {
        CActive* timer;
        platform::Milliseconds due;
    };

    CActive* take_oldest_completed();
    bool take_completed(CActive& object);
    void deactivate(CActive& object);

    CriticalSection lock_;
    std::deque<CActive*> completed_; ///< Under the lock.
    int active_count_ = 0;
    std::vector<PendingTimer> timers_;
    platform::MessagePort port_;
    platform::MessageTimer alarm_;
};

} // namespace kivrel
