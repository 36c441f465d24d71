#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace kivrel {

struct DateParts {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    double seconds = 0;
};

/// A moment of local time, counted in units of 100 ns since 1 January 1601.
class DateTime {
public:
    using Units = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

    DateTime() = default;
    explicit DateTime(std::int64_t count) : count_(count) {}

    static DateTime now();

    /// The local time of a moment, by the time zone's present bias.
    static DateTime from_system_time(std::chrono::system_clock::time_point utc);

    /// Parts that name no moment give the count 0.
    static DateTime from_parts(const DateParts& parts);

    std::int64_t count() const { return count_.count(); }
    DateParts to_parts() const;

    /// The same day at another time; (0, 0, 0) is the midnight that starts it.
    DateTime with_time_of_day(int hour, int minute, double seconds) const;

    /// Hours and minutes, in the user's form.
    std::u16string time_text() const;

    /// The day and the month's name, in the user's order.
    std::u16string date_text() const;

    auto operator<=>(const DateTime&) const = default;

private:
    std::chrono::year_month_day date() const;
    Units time_of_day() const;

    Units count_{};
};

/// "MMMM dd" where the user's short dates start with the month, else "dd MMMM".
std::u16string_view day_month_pattern();

/// The minutes to add to local time to get UTC, now.
int get_time_zone_bias();

} // namespace kivrel
