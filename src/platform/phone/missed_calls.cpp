#include "platform/phone/missed_calls.h"

#include <algorithm>
#include <charconv>

#include "platform/phone/call_history.h"
#include "platform/system/encoding.h"
#include "platform/system/registry.h"

namespace kivrel::platform {
namespace {

/// The start of the newest call that has been counted, in microseconds since 1970.
constexpr std::u16string_view kLastCountedCall = u"Last Counted Call";

std::optional<CallTime> last_counted_call() {
    const std::string text = to_utf8(read_registry_as<std::u16string>(kPhoneStateKey, kLastCountedCall).value_or(u""));
    CallTime::rep count = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), count).ec != std::errc()) return std::nullopt;
    return CallTime(CallTime::duration(count));
}

bool set_last_counted_call(CallTime start) {
    return write_registry(kPhoneStateKey, kLastCountedCall,
                          from_utf8(std::to_string(start.time_since_epoch().count())));
}

void add_missed_calls(std::uint32_t count) {
    if (count == 0) return;
    const std::uint32_t unseen = read_registry_as<std::uint32_t>(kPhoneStateKey, kMissedCallCount).value_or(0);
    write_registry(kPhoneStateKey, kMissedCallCount, unseen + count);
}

} // namespace

void count_missed_calls() {
    const std::optional<CallTime> counted = last_counted_call();
    const NewCalls found = read_calls_after(counted.value_or(CallTime()));
    if (found.failed || (counted && found.calls.empty())) return;

    const CallTime newest = found.calls.empty() ? CallTime() : found.calls.front().start;
    if (set_last_counted_call(newest) && counted) {
        add_missed_calls(std::ranges::count(found.calls, CallDirection::Missed, &PhoneCall::direction));
    }
}

} // namespace kivrel::platform
