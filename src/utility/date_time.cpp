/*
 * Converts between a count of 100 ns units of local time, calendar parts and display text. Moments
 * in UTC are shifted by the zone's bias on the way in, and after that the arithmetic is purely
 * local. `date` and `time_of_day` split the count at midnight, and the other conversions build on
 * them.
 */
#include "utility/date_time.h"

#include "platform/system/clock.h"
#include "platform/system/locale.h"

namespace kivrel {
namespace {

using namespace std::chrono;

constexpr year kFirstYear{1601};
constexpr year kLastYear{30827};
constexpr sys_days kEpoch = kFirstYear / January / 1;

bool is_within(int value, int first, int last) {
    return value >= first && value <= last;
}

} // namespace

DateTime DateTime::now() {
    return from_system_time(platform::utc_now());
}

DateTime DateTime::from_system_time(system_clock::time_point utc) {
    // The bias is what local time lacks to reach UTC, so it is subtracted: two hours east of
    // Greenwich it is -120, which adds 120 minutes.
    return DateTime((floor<Units>(utc) - kEpoch - minutes(get_time_zone_bias())).count());
}

DateTime DateTime::from_parts(const DateParts& parts) {
    const bool in_range = is_within(parts.year, static_cast<int>(kFirstYear), static_cast<int>(kLastYear)) &&
                          is_within(parts.month, 1, 12) && is_within(parts.day, 1, 31) &&
                          is_within(parts.hour, 0, 23) && is_within(parts.minute, 0, 59);
    const year_month_day date = year(parts.year) / parts.month / parts.day;
    // Both tests are needed: 31 April passes the ranges, but only `ok` knows that April has 30
    // days.
    if (!in_range || !date.ok()) return {};
    const Units time =
        hours(parts.hour) + minutes(parts.minute) + duration_cast<Units>(duration<double>(parts.seconds));
    return DateTime((sys_days(date) - kEpoch + time).count());
}

DateParts DateTime::to_parts() const {
    const year_month_day day = date();
    // Each remainder feeds the next part: 13:45:30.5 gives 13 hours, 45 minutes and 30.5 seconds.
    const Units time = time_of_day();
    return {.year = static_cast<int>(day.year()),
            .month = static_cast<int>(static_cast<unsigned>(day.month())),
            .day = static_cast<int>(static_cast<unsigned>(day.day())),
            .hour = static_cast<int>(time / 1h),
            .minute = static_cast<int>(time % 1h / 1min),
            .seconds = duration<double>(time % 1min).count()};
}

// An hour or minute out of range gives the count 0, as in `from_parts`, and not the unchanged day.
DateTime DateTime::with_time_of_day(int hour, int minute, double seconds) const {
    const DateParts parts = to_parts();
    return from_parts({parts.year, parts.month, parts.day, hour, minute, seconds});
}

std::u16string DateTime::time_text() const {
    // Seconds are cut off, not rounded, so 13:45:59 shows as 13:45.
    return platform::format_time(floor<minutes>(time_of_day()));
}

std::u16string DateTime::date_text() const {
    return platform::format_date(date(), day_month_pattern());
}

year_month_day DateTime::date() const {
    // Rounds down even for counts below zero, so -1 falls on 31 December 1600 and `time_of_day` is
    // never negative.
    return kEpoch + floor<days>(count_);
}

DateTime::Units DateTime::time_of_day() const {
    return count_ - floor<days>(count_);
}

std::u16string_view day_month_pattern() {
    // Month 11 and day 22 can't be confused with each other or with the year 2000. "11/22/2000"
    // finds the month at 0 and the day at 3, so the month leads; "22.11.2000" gives the reverse.
    const std::u16string sample = platform::format_short_date(2000y / November / 22);
    return sample.find(u"11") < sample.find(u"22") ? u"MMMM dd" : u"dd MMMM";
}

int get_time_zone_bias() {
    return static_cast<int>(-platform::utc_offset().count());
}

} // namespace kivrel
