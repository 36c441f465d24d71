#pragma once

#include <string_view>

namespace kivrel::platform {

/// The registry value that holds the number of missed calls not yet seen. Whoever shows them sets it back to 0.
inline constexpr std::u16string_view kPhoneStateKey = uR"(HKEY_CURRENT_USER\System\State\Phone)";
inline constexpr std::u16string_view kMissedCallCount = u"Missed Call Count";

/// Adds to that value the calls that were missed since this was last called, in this run or an earlier one.
/// The very first time on a device only notes where the history stands: what is in it by then is not news.
void count_missed_calls();

} // namespace kivrel::platform
