#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>

namespace kivrel::test {

/// How long a wait for another thread or process may go on before it counts as one that never ends. Only a guard
/// against a hang: far beyond what a slow but correct run takes on a machine loaded many times over under the
/// sanitizers, where a flood of notices has taken over a minute, yet short of the time after which CTest ends a test
/// without saying what it was waiting for.
inline constexpr std::chrono::seconds kPatience = std::chrono::minutes{5};

/// Waits, in real time, for another thread or process to make a condition true. False when it never does.
template <typename Condition>
bool eventually(Condition condition, std::chrono::seconds limit = kPatience) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

/// Whether the thread of this process with that id is asleep, as it is in a blocking wait.
inline bool is_asleep(pid_t thread) {
    std::ifstream stat("/proc/self/task/" + std::to_string(thread) + "/stat");
    std::string line;
    std::getline(stat, line);
    const std::size_t name_end = line.rfind(')');
    return name_end != std::string::npos && line.size() > name_end + 2 && line[name_end + 2] == 'S';
}

/// For another thread: waits until that thread has gone to sleep. False when it never does.
inline bool eventually_asleep(pid_t thread) {
    return eventually([thread] { return is_asleep(thread); });
}

/// Fails the test that is running, and ends the process, if the test is still running after `limit`: a wait that
/// would never end, such as a join, then fails with the test's name instead of by CTest's time limit. Make one first
/// thing in a test, or as the first member of its fixture.
class Deadline {
public:
    explicit Deadline(std::chrono::seconds limit = 2 * kPatience)
        : watch_([this, limit](const std::stop_token& stop) { watch(stop, limit); }) {}

    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;

private:
    void watch(const std::stop_token& stop, std::chrono::seconds limit) {
        std::unique_lock lock(mutex_);
        if (ended_.wait_for(lock, stop, limit, [&stop] { return stop.stop_requested(); })) return;
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        std::ostringstream message;
        message << (test != nullptr ? std::string(test->test_suite_name()) + "." + test->name() : "The test")
                << " is still running after " << limit.count() << " s: something that it waits for never came\n";
        std::fputs(message.str().c_str(), stderr);
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }

    std::mutex mutex_;
    std::condition_variable_any ended_;
    std::jthread watch_; ///< Last, so that it stops before the rest goes.
};

} // namespace kivrel::test
