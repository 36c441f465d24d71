/*
 * Takes objects from `set_active` through `notify` to `RunL`. `notify` queues the object under the
 * lock and posts a message; on that message `process_actives` runs the queued objects, oldest
 * first. Timers are active objects too, which `check_timers` notifies once due. The lock guards
 * only `completed_`, so the count and the timers belong to the UI thread.
 */
#include "host/active_scheduler.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "utility/log.h"
#include "utility/numbers.h"

namespace kivrel {
namespace {

constexpr platform::Message kObjectCompleted{.number = 0x405};
constexpr double kMillisecondsPerSecond = 1000.0;

} // namespace

CActiveScheduler::CActiveScheduler(platform::MessageQueue& queue)
    : port_(queue, [this](const platform::Message&) { process_actives(); }),
      alarm_(queue, [this] { check_timers(); }) {}

CActiveScheduler::~CActiveScheduler() {
    if (active_count_ != 0) {
        gluck(u"", u"Some active objects still live while scheduler is terminating active_counter=" +
                       format_int(active_count_));
    }
}

void CActiveScheduler::set_active(CActive& object) {
    if (object.active_) {
        gluck(u"CActiveScheduler::set_active()", u"Object " + format_int(object.id_) + u" is already active");
    }
    object.active_ = true;
    ++active_count_;
}

void CActiveScheduler::notify(CActive& object) {
    if (!object.active_) {
        gluck(u"CActiveScheduler::notify()", u"Active object " + format_int(object.id_) + u" is not active");
    }
    // Queueing and posting share one lock, so an object found in `completed_` has had its message
    // posted.
    const LockGuard guard(lock_);
    completed_.push_back(&object);
    port_.post(kObjectCompleted);
}

// Erasing the object from `completed_` is what keeps `RunL` from being called. If it had completed
// before, no message is taken, and the one left over does no harm, since `process_actives` accepts
// an empty queue.
void CActiveScheduler::cancel(CActive& object) {
    object.DoCancel();
    bool took_a_message = false;
    while (!take_completed(object)) {
        port_.take();
        took_a_message = true;
    }
    deactivate(object);
    // The message may have been another object's.
    if (took_a_message) port_.post(kObjectCompleted);
}

void CActiveScheduler::process_actives() {
    // One message may serve several completions. The lock is free again before `RunL`, which may
    // therefore notify or cancel other objects.
    while (CActive* object = take_oldest_completed()) {
        if (!object->active_) {
            gluck(u"CActiveScheduler::process_actives()",
                  u"Active object " + format_int(object->id_) + u" is not marked active");
        }
        // Deactivating comes first so that `RunL` can start the object again. After `RunL` the
        // object is not touched.
        deactivate(*object);
        object->RunL();
    }
}

void CActiveScheduler::start_timer(CActive& timer, double seconds) {
    // Restarting a pending timer cancels it first, since `set_active` accepts only an inactive
    // object.
    timer.cancel();
    set_active(timer);
    // Rounds to the nearest millisecond: 0.25 seconds become 250. With a delay of 0 the timer is
    // notified within this call, but `RunL` still waits for the message.
    const platform::Milliseconds delay{std::llround(seconds * kMillisecondsPerSecond)};
    timers_.push_back({&timer, platform::uptime() + delay});
    check_timers();
}

void CActiveScheduler::expire_timer(const CActive& timer) {
    const auto pending = std::ranges::find(timers_, &timer, &PendingTimer::timer);
    // Makes a pending timer due now, so the check below notifies it at once. A timer that is not
    // pending is left alone.
    if (pending != timers_.end()) pending->due = platform::uptime();
    check_timers();
}

void CActiveScheduler::check_timers() {
    const platform::Milliseconds now = platform::uptime();
    // The list is moved out first, so timers that are not yet due can be put back without
    // disturbing the loop. A due timer is dropped and so fires once.
    for (const PendingTimer& pending : std::exchange(timers_, {})) {
        if (pending.due <= now) {
            notify(*pending.timer);
        } else {
            timers_.push_back(pending);
        }
    }
    if (timers_.empty()) {
        alarm_.stop();
    } else {
        // One alarm serves all timers: at 450, with timers due at 500 and 800, it is set to 50.
        alarm_.start(std::ranges::min(timers_, {}, &PendingTimer::due).due - now);
    }
}

CActive* CActiveScheduler::take_oldest_completed() {
    const LockGuard guard(lock_);
    if (completed_.empty()) return nullptr;
    CActive* object = completed_.front();
    completed_.pop_front();
    return object;
}

bool CActiveScheduler::take_completed(CActive& object) {
    const LockGuard guard(lock_);
    return std::erase(completed_, &object) > 0;
}

void CActiveScheduler::deactivate(CActive& object) {
    object.active_ = false;
    --active_count_;
}

} // namespace kivrel
