#pragma once

#include <atomic>
#include <thread>

namespace kivrel {

/// A worker on a thread of its own. A derived class calls `join` in its destructor, before its members go.
class Thread {
public:
    Thread() = default;
    virtual ~Thread() { join(); }
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;

    /// False while an earlier run has not finished, or when no thread can be had.
    bool start();

    /// Once this is false again, everything that `run` wrote is visible to the caller.
    bool is_running() const { return running_.load(std::memory_order_acquire); }

    void join();

protected:
    virtual void run() = 0;

private:
    std::thread thread_;
    std::atomic<bool> running_ = false;
};

} // namespace kivrel
