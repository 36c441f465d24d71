#pragma once

#include <chrono>
#include <thread>

namespace kivrel::test {

/// Waits, in real time, for another thread or process to make a condition true. False when it never does.
template <typename Condition>
bool eventually(Condition condition) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

} // namespace kivrel::test
