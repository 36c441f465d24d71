/*
 * Joins Qt's event loop with letters posted from other threads and with timers on the platform
 * clock. Letters lie in a list under a mutex and raise a wake-up that brings the UI thread to
 * them; timers lie in a sorted list, with one Qt timer set for the soonest. Handlers of both kinds
 * run through `deliver`, which notes that something ran and holds back the first exception until
 * the dispatch has left Qt's code.
 */
#include "platform/ui/message_queue.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QTimer>

#include "platform/ui/wakeup.h"

namespace kivrel::platform {
namespace {

constexpr Milliseconds kDispatchSlice{8};

} // namespace

class MessageQueue::Impl {
public:
    Impl() {
        for (QTimer* timer : {&alarm_, &timeout_}) {
            timer->setSingleShot(true);
            timer->setTimerType(Qt::PreciseTimer);
        }
        alarm_.callOnTimeout([this] { fire_due_timers(); });
    }

    bool dispatch(QEventLoop::ProcessEventsFlags flags, std::function<void()> on_wake = {}) {
        on_wake_ = std::move(on_wake);
        QCoreApplication::processEvents(flags);
        on_wake_ = {};
        // Qt's `processEvents` leaves deferred deletions alone, so without this line widgets given
        // to `deleteLater` would pile up.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
        return std::exchange(delivered_, false);
    }

    void limit_wait(std::optional<Milliseconds> timeout) {
        // The timeout timer has no handler: its expiry is merely an event that ends Qt's wait.
        // Without a timeout, one left from an earlier call must be stopped.
        if (timeout) {
            timeout_.start(*timeout);
        } else {
            timeout_.stop();
        }
    }

    void deliver(const std::function<void()>& handler) noexcept {
        delivered_ = true;
        try {
            // The callback is emptied before it is called, so a handler delivered from within it,
            // or after it, does not run it again. If it throws, the handler is skipped and the
            // exception is kept like any other.
            if (on_wake_) std::exchange(on_wake_, {})();
            handler();
        } catch (...) {
            if (!failure_) failure_ = std::current_exception();
        }
    }

    void post(MessagePort& port, Message message) {
        const std::lock_guard lock(mutex_);
        // Only the letter that ends an empty list raises the wake-up; `next_letter` clears it when
        // it finds nothing left.
        if (letters_.empty()) wakeup_.raise();
        letters_.push_back({&port, message});
        posted_.notify_one();
    }

    Message take(const MessagePort& port) {
        std::unique_lock lock(mutex_);
        const auto find = [&] { return std::ranges::find(letters_, &port, &Letter::port); };
        // The condition looks for this port's letter, since a notification may be about a letter
        // for another port.
        posted_.wait(lock, [&] { return find() != letters_.end(); });
        const auto letter = find();
        const Message message = letter->message;
        letters_.erase(letter);
        return message;
    }

    void forget(const MessagePort& port) {
        const std::lock_guard lock(mutex_);
        std::erase_if(letters_, [&](const Letter& letter) { return letter.port == &port; });
    }

    void schedule(MessageTimer& timer) {
        std::erase(timers_, &timer);
        // Counted from now and not from the last due time, so missed rounds are not made up: a 10
        // ms timer due at 100 that is served at 135 is next due at 145.
        timer.due_ = uptime() + timer.interval_;
        // Goes behind timers with the same due time, which keeps the list sorted and lets equals
        // take turns.
        timers_.insert(std::ranges::upper_bound(timers_, timer.due_, {}, &MessageTimer::due_), &timer);
        set_alarm();
    }

    void unschedule(MessageTimer& timer) {
        std::erase(timers_, &timer);
        set_alarm();
    }

    void fire_due_timers() {
        // Read once for the whole round. A timer fired here is due again at least 1 ms after this
        // moment, so it cannot come up twice and the loop ends.
        const Milliseconds now = uptime();
        while (!timers_.empty() && timers_.front()->due_ <= now) {
            MessageTimer& timer = *timers_.front();
            // Put back before its handler runs, so that a `stop` or `start` inside the handler has
            // the last word.
            schedule(timer);
            deliver(timer.handler_);
        }
        set_alarm();
    }

private:
    struct Letter {
        MessagePort* port;
        Message message;
    };

    void dispatch_letters() {
        const Milliseconds end = uptime() + kDispatchSlice;
        while (const std::optional<Letter> letter = next_letter()) {
            deliver([&] { letter->port->handler_(letter->message); });
            // Checked after a letter, so each call makes progress however slow the handlers are.
            // The rest wait for a later turn of the event loop.
            if (uptime() >= end) break;
        }
    }

    /// The wake-up stays raised while letters wait, so a dialog opened by one letter still gets the next.
    std::optional<Letter> next_letter() {
        const std::lock_guard lock(mutex_);
        if (letters_.empty()) {
            wakeup_.clear();
            return std::nullopt;
        }
        const Letter letter = letters_.front();
        letters_.pop_front();
        return letter;
    }

    void set_alarm() {
        if (timers_.empty()) {
            alarm_.stop();
        } else {
            alarm_.start(std::max(timers_.front()->due_ - uptime(), Milliseconds{0}));
        }
    }

    std::mutex mutex_;
    std::condition_variable posted_;
    std::deque<Letter> letters_;
    Wakeup wakeup_{[this] { dispatch_letters(); }};

    std::vector<MessageTimer*> timers_; ///< Soonest first.
    QTimer alarm_;
    QTimer timeout_;
    std::function<void()> on_wake_;
    bool delivered_ = false;
    std::exception_ptr failure_;
};

MessageQueue::MessageQueue() : impl_(std::make_unique<Impl>()) {}

MessageQueue::~MessageQueue() = default;

bool MessageQueue::dispatch_pending() {
    // Asks the platform clock directly, without relying on Qt's alarm having gone off yet.
    impl_->fire_due_timers();
    return impl_->dispatch(QEventLoop::AllEvents);
}

bool MessageQueue::wait_and_dispatch(std::optional<Milliseconds> timeout, const std::function<void()>& on_wake) {
    impl_->limit_wait(timeout);
    return impl_->dispatch(QEventLoop::WaitForMoreEvents, on_wake);
}

void MessageQueue::deliver(const std::function<void()>& handler) noexcept {
    impl_->deliver(handler);
}

MessagePort::MessagePort(MessageQueue& queue, Handler handler) : queue_(queue), handler_(std::move(handler)) {}

MessagePort::~MessagePort() {
    queue_.impl_->forget(*this);
}

void MessagePort::post(Message message) {
    queue_.impl_->post(*this, message);
}

Message MessagePort::take() {
    return queue_.impl_->take(*this);
}

MessageTimer::MessageTimer(MessageQueue& queue, std::function<void()> handler)
    : queue_(queue), handler_(std::move(handler)) {}

MessageTimer::~MessageTimer() {
    stop();
}

void MessageTimer::start(Milliseconds interval) {
    // An interval of zero would leave the timer due at once again and keep `fire_due_timers`
    // looping.
    interval_ = std::max(interval, Milliseconds{1});
    queue_.impl_->schedule(*this);
}

void MessageTimer::stop() {
    queue_.impl_->unschedule(*this);
}

} // namespace kivrel::platform
