#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

namespace kivrel::test {

/// Runs part of a test in a copy of this process, for what happens once per process or takes two of them.
class ChildProcess {
public:
    template <typename Body>
    explicit ChildProcess(Body body) {
        std::fflush(nullptr); // or both would print what is buffered
        id_ = ::fork();
        if (id_ < 0) std::abort();
        if (id_ != 0) return;
        body();
        std::fflush(nullptr);
        std::_Exit(::testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    }

    /// Waits for its end, and tells whether every expectation in it held.
    [[nodiscard]] bool passed() const {
        int status = 0;
        return ::waitpid(id_, &status, 0) == id_ && status == 0;
    }

    /// Ends it without warning, wherever it is.
    void kill() const {
        ::kill(id_, SIGKILL);
        ::waitpid(id_, nullptr, 0);
    }

private:
    pid_t id_;
};

} // namespace kivrel::test
