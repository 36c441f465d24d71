#include "platform/phone/call_history.h"

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/phone/iso_time.h"
#include "platform/system/encoding.h"
#include "platform/system/failure.h"
#include "platform/system/settings.h"

namespace kivrel::platform {
namespace {

constexpr const char* kNewestFirst = R"(SELECT target, inbound, start, answered, "end" FROM calls ORDER BY id DESC)";
enum Column { kTarget, kInbound, kStart, kAnswered, kEnd };

/// The rows of the history, newest first.
class CallRows {
public:
    explicit CallRows(const std::filesystem::path& file) {
        sqlite3* database = nullptr;
        status_ = sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
        database_.reset(database);
        if (failed()) return;
        sqlite3_stmt* query = nullptr;
        status_ = sqlite3_prepare_v2(database, kNewestFirst, -1, &query, nullptr);
        query_.reset(query);
    }

    bool next() {
        if (!failed()) status_ = sqlite3_step(query_.get());
        return status_ == SQLITE_ROW;
    }

    bool failed() const { return status_ != SQLITE_OK && status_ != SQLITE_ROW && status_ != SQLITE_DONE; }
    std::string_view failure() const { return sqlite3_errmsg(database_.get()); }

    bool flag(Column column) const { return sqlite3_column_int(query_.get(), column) != 0; }
    std::optional<CallTime> time(Column column) const { return parse_iso_time(text(column)); }

    std::string_view text(Column column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(query_.get(), column));
        return text != nullptr ? text : "";
    }

private:
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database_{nullptr, sqlite3_close};
    std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> query_{nullptr, sqlite3_finalize};
    int status_ = SQLITE_OK;
};

PhoneCall to_call(const CallRows& row, CallTime start) {
    const std::optional<CallTime> answered = row.time(kAnswered);
    const std::optional<CallTime> end = row.time(kEnd);
    PhoneCall call{from_utf8(row.text(kTarget)), CallDirection::Outgoing, start};
    if (row.flag(kInbound)) call.direction = answered ? CallDirection::Incoming : CallDirection::Missed;
    if (answered && end) call.duration = std::chrono::duration_cast<std::chrono::seconds>(*end - *answered);
    return call;
}

NewCalls read_back_to(CallTime known_start, CallRows& rows, const std::filesystem::path& file) {
    NewCalls found;
    for (bool is_newest = true; !found.reached_known_call && rows.next(); is_newest = false) {
        const std::optional<CallTime> start = rows.time(kStart);
        if (!start) {
            report_failure("skipping a call in", file, "its start is not a time");
        } else if (*start == known_start) {
            found.reached_known_call = true;
        } else if (!is_newest || !rows.text(kEnd).empty()) {
            found.calls.push_back(to_call(rows, *start));
        }
    }
    return found;
}

} // namespace

NewCalls read_calls_after(CallTime known_start) {
    const std::filesystem::path& file = settings().call_log;
    if (std::error_code ignored; !std::filesystem::exists(file, ignored)) return {};

    CallRows rows(file);
    NewCalls found = read_back_to(known_start, rows, file);
    if (rows.failed()) {
        report_failure("cannot read the call history", file, rows.failure());
        return {.calls = {}, .failed = true};
    }
    if (!found.reached_known_call) {
        std::erase_if(found.calls, [&](const PhoneCall& call) { return call.start < known_start; });
    }
    return found;
}

} // namespace kivrel::platform
