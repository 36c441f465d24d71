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

/// Waits, in real time, for another thread or process to make a condition true. False when it never does.
template <typename Condition>
bool eventually(Condition condition, std::chrono::seconds limit = std::chrono::seconds{30}) {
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
inline bool eventually_asleep(pid_t thread, std::chrono::seconds limit = std::chrono::seconds{5}) {
    return eventually([thread] { return is_asleep(thread); }, limit);
}

/// Fails the test that is running, and ends the process, if the test is still running after `limit`: a wait that
/// would never end then fails in seconds instead of holding up the whole run. Make one first thing in a test, or as
/// the first member of its fixture.
class Deadline {
public:
    explicit Deadline(std::chrono::seconds limit = std::chrono::seconds{10})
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
                << " is still waiting after " << limit.count() << " s\n";
        std::fputs(message.str().c_str(), stderr);
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }

    std::mutex mutex_;
    std::condition_variable_any ended_;
    std::jthread watch_; ///< Last, so that it stops before the rest goes.
};

} // namespace kivrel::test
