/*
 * Runs a derived class's `run` on its own `std::thread`, one run at a time, with `running_` as the
 * signal of its end.
 */
#include "utility/thread.h"

#include <system_error>

namespace kivrel {

bool Thread::start() {
    if (is_running()) return false;
    // A finished thread stays joinable, and assigning over a joinable `std::thread` ends the
    // program.
    join();
    // Set before the thread exists, or a quick `run` could clear it first and leave it true for
    // good.
    running_ = true;
    try {
        thread_ = std::thread([this] {
            run();
            running_.store(false, std::memory_order_release);
        });
    } catch (const std::system_error&) {
        running_ = false;
    }
    return thread_.joinable();
}

void Thread::join() {
    if (thread_.joinable()) thread_.join();
}

} // namespace kivrel
