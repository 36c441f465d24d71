#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace kivrel::platform {

char16_t to_lower(char16_t unit);
char16_t to_upper(char16_t unit);
bool is_space(char16_t unit);
bool equal_ignoring_case(std::u16string_view a, std::u16string_view b);

/// The English name of the user's language, such as "Russian"; empty when it is unknown.
std::u16string user_language();

/// What to add to UTC to get the local time, now.
std::chrono::minutes utc_offset();

/// Hours and minutes, as the user writes them.
std::u16string format_time(std::chrono::minutes since_midnight);

/// A date in the user's short form.
std::u16string format_short_date(std::chrono::year_month_day date);

/// A date by a pattern in which "dd" is the day and "MMMM" the month's name in the user's language.
std::u16string format_date(std::chrono::year_month_day date, std::u16string_view pattern);

} // namespace kivrel::platform
