#pragma once

#include <string>

#include "contacts/model/call_log_entry.h"
#include "platform/phone/call_history.h"

namespace kivrel::contacts {

class CallLogListener {
public:
    virtual ~CallLogListener() = default;

    virtual void on_call_added(const CallLogEntry& call) = 0;
};

/// Reads the phone's call log, each call once.
class CallLog {
public:
    explicit CallLog(CallLogListener& listener) : listener_(listener) {}

    /// Hands the calls made since the last run to the listener, oldest first. Calls without a number are dropped.
    void run();

private:
    CallLogListener& listener_;
    platform::CallTime newest_start_; ///< Of the newest call that a run has delivered.
};

/// "01:15", or "1:02:05" from one hour on. A negative duration reads "00:00".
std::u16string format_duration(int seconds);

/// The number of missed calls that the user has not seen yet.
int missed_call_count();
void reset_missed_call_count();

} // namespace kivrel::contacts
