#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "platform/system/clock.h"

namespace kivrel::platform {

struct Message {
    std::uint32_t number = 0;
    std::uint32_t parameter = 0;

    bool operator==(const Message&) const = default;
};

/// The UI thread's queue: the window system's events, the messages posted to a `MessagePort`, and every
/// `MessageTimer`. A modal dialog goes on dispatching all three. It needs a `Gui`, and outlives its ports and timers.
class MessageQueue {
public:
    MessageQueue();
    ~MessageQueue();

    MessageQueue(const MessageQueue&) = delete;
    MessageQueue& operator=(const MessageQueue&) = delete;

    /// Dispatches what is waiting and fires the timers that are due by the platform clock; never blocks. Posted
    /// messages get a few milliseconds of that clock per call, so that a flood of them cannot starve the caller.
    /// Says whether any handler ran, and throws what a handler threw.
    bool dispatch_pending();

    /// As `dispatch_pending`, but first waits until something arrives or the time is up. May return sooner.
    /// `on_wake`, when given, runs once before the first handler, so that it sees the moment the wait ended.
    bool wait_and_dispatch(std::optional<Milliseconds> timeout, const std::function<void()>& on_wake = {});

    /// Runs a handler on behalf of the window system, through which no exception may pass: one that the handler throws
    /// is thrown again by the dispatch.
    void deliver(const std::function<void()>& handler) noexcept;

private:
    friend class MessagePort;
    friend class MessageTimer;
    class Impl;
    std::unique_ptr<Impl> impl_;
};

/// An address in the queue. Its handler runs on the UI thread, in the order of posting; messages that are still
/// waiting when the port is destroyed are dropped.
class MessagePort {
public:
    using Handler = std::function<void(const Message&)>;

    MessagePort(MessageQueue& queue, Handler handler);
    ~MessagePort();

    MessagePort(const MessagePort&) = delete;
    MessagePort& operator=(const MessagePort&) = delete;

    /// Safe from any thread.
    void post(Message message);

    /// Blocks until this port has a message and takes it out of the queue. Nothing is dispatched meanwhile.
    Message take();

private:
    friend class MessageQueue;
    MessageQueue& queue_;
    Handler handler_;
};

/// A repeating timer on the platform clock. UI thread only.
class MessageTimer {
public:
    MessageTimer(MessageQueue& queue, std::function<void()> handler);
    ~MessageTimer();

    MessageTimer(const MessageTimer&) = delete;
    MessageTimer& operator=(const MessageTimer&) = delete;

    /// Starts it, or starts it over.
    void start(Milliseconds interval);
    void stop();

private:
    friend class MessageQueue;
    MessageQueue& queue_;
    std::function<void()> handler_;
    Milliseconds interval_{};
    Milliseconds due_{};
};

} // namespace kivrel::platform
