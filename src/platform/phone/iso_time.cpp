#include "platform/phone/iso_time.h"

namespace kivrel::platform {
namespace {

using namespace std::chrono;

/// Years that the system clock can count in nanoseconds, and in which there were mobile phones.
constexpr year kFirstYear{1970};
constexpr year kLastYear{2200};

/// Takes the parts of a time off the front of a text, and remembers when one was not there.
class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    bool read_all() const { return !failed_ && text_.empty(); }

    bool take(char wanted) {
        const bool found = text_.starts_with(wanted);
        if (found) text_.remove_prefix(1);
        return found;
    }

    /// So many digits, and the separator after them if it is there.
    int number(int digits, char separator) {
        int value = 0;
        for (; digits > 0 && at_digit(); --digits) value = value * 10 + take_digit();
        failed_ |= digits > 0;
        take(separator);
        return value;
    }

    microseconds fraction() {
        microseconds value{};
        for (microseconds unit = 100ms; at_digit(); unit /= 10) value += unit * take_digit();
        return value;
    }

    minutes offset() {
        if (text_.empty() || take('Z')) return {};
        const bool is_behind = take('-');
        failed_ |= !is_behind && !take('+');
        minutes value = hours(number(2, ':'));
        if (at_digit()) value += minutes(number(2, ':'));
        return is_behind ? -value : value;
    }

private:
    bool at_digit() const { return !text_.empty() && text_.front() >= '0' && text_.front() <= '9'; }

    int take_digit() {
        const int digit = text_.front() - '0';
        text_.remove_prefix(1);
        return digit;
    }

    std::string_view text_;
    bool failed_ = false;
};

} // namespace

std::optional<sys_time<microseconds>> parse_iso_time(std::string_view text) {
    Scanner scanner(text);
    const year_month_day date{year(scanner.number(4, '-')), month(scanner.number(2, '-')), day(scanner.number(2, 'T'))};
    sys_time<microseconds> time = sys_days(date);
    time += hours(scanner.number(2, ':'));
    time += minutes(scanner.number(2, ':'));
    time += seconds(scanner.number(2, '.'));
    time += scanner.fraction();
    time -= scanner.offset();
    if (!scanner.read_all() || !date.ok() || date.year() < kFirstYear || date.year() > kLastYear) return std::nullopt;
    return time;
}

} // namespace kivrel::platform
