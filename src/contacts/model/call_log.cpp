#include "contacts/model/call_log.h"

#include <algorithm>

#include "contacts/model/phone_key.h"
#include "platform/phone/missed_calls.h"
#include "utility/log.h"
#include "utility/numbers.h"
#include "utility/registry.h"
#include "utility/text.h"

namespace kivrel::contacts {
namespace {

CallKind kind_of(platform::CallDirection direction) {
    switch (direction) {
    case platform::CallDirection::Missed: return CallKind::Missed;
    case platform::CallDirection::Incoming: return CallKind::Incoming;
    case platform::CallDirection::Outgoing: break;
    }
    return CallKind::Outgoing;
}

CallLogEntry to_entry(const platform::PhoneCall& call) {
    return {.number = call.number,
            .number_key = phone_key(call.number),
            .label = {},
            .kind = kind_of(call.direction),
            .start = DateTime::from_system_time(call.start),
            .duration = static_cast<int>(call.duration.count())};
}

std::u16string two_digits(std::int64_t value) {
    return concat(value < 10 ? u"0" : u"", format_int(value));
}

} // namespace

void CallLog::run() {
    platform::count_missed_calls();
    const platform::NewCalls found = platform::read_calls_after(newest_start_);
    if (found.reached_known_call) get_log() << "CallLog::Impl::run Exisitng call found, break\n";
    for (auto call = found.calls.rbegin(); call != found.calls.rend(); ++call) {
        if (call->number.empty()) continue;
        newest_start_ = found.calls.front().start;
        listener_.on_call_added(to_entry(*call));
    }
}

std::u16string format_duration(int seconds) {
    const std::chrono::hh_mm_ss time{std::chrono::seconds(std::max(seconds, 0))};
    const std::u16string rest = concat(two_digits(time.minutes().count()), u":", two_digits(time.seconds().count()));
    return time.hours().count() == 0 ? rest : concat(format_int(time.hours().count()), u":", rest);
}

int missed_call_count() {
    return reg_get_dword(platform::kPhoneStateKey, platform::kMissedCallCount).value_or(0);
}

void reset_missed_call_count() {
    reg_set_dword(platform::kPhoneStateKey, platform::kMissedCallCount, 0);
}

} // namespace kivrel::contacts
