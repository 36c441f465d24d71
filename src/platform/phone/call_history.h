#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace kivrel::platform {

/// In UTC. The default value lies before every call.
using CallTime = std::chrono::sys_time<std::chrono::microseconds>;

enum class CallDirection { Missed, Incoming, Outgoing };

struct PhoneCall {
    std::u16string number; ///< Empty when the caller withheld it.
    CallDirection direction = CallDirection::Missed;
    CallTime start;
    std::chrono::seconds duration{}; ///< From the answer to the end; zero without either.
};

struct NewCalls {
    std::vector<PhoneCall> calls; ///< Newest first.
    bool reached_known_call = false;
    bool failed = false; ///< There is a history, but it is locked or corrupt.
};

/// Reads the dialler's database, which is never written, back to the call that started at `known_start`. When that
/// call is no longer there, gives those that started after it. The newest call is held back while it goes on.
/// A history that is missing or cannot be read has no calls.
NewCalls read_calls_after(CallTime known_start);

} // namespace kivrel::platform
