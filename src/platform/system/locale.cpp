/*
 * Compares letters, names the user's language and formats times and dates through Qt, taking and
 * giving UTF-16. The formatters read the default `QLocale` at each call, so they follow a change
 * of it. Nothing is kept between calls but one compiled pattern.
 */
#include "platform/system/locale.h"

#include <algorithm>
#include <ctime>

#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <QTime>

#include "platform/system/clock.h"
#include "platform/system/qt_text.h"

namespace kivrel::platform {
namespace {

QDate to_qt_date(std::chrono::year_month_day date) {
    const auto number = [](auto part) { return static_cast<int>(static_cast<unsigned>(part)); };
    return {static_cast<int>(date.year()), number(date.month()), number(date.day())};
}

} // namespace

// Maps one UTF-16 unit by itself, so the halves of a surrogate pair come back unchanged.
char16_t to_lower(char16_t unit) {
    return QChar(unit).toLower().unicode();
}

char16_t to_upper(char16_t unit) {
    return QChar(unit).toUpper().unicode();
}

bool is_space(char16_t unit) {
    return QChar(unit).isSpace();
}

bool equal_ignoring_case(std::u16string_view a, std::u16string_view b) {
    return std::ranges::equal(a, b, {}, to_lower, to_lower);
}

std::u16string user_language() {
    // An empty list gives an empty name, which makes the C locale, so the result is empty.
    const QLocale locale(QLocale().uiLanguages().value(0));
    return locale.language() == QLocale::C ? u"" : from_qt(QLocale::languageToString(locale.language()));
}

std::chrono::minutes utc_offset() {
    const std::time_t now = std::chrono::system_clock::to_time_t(utc_now());
    std::tm local{};
    ::tzset(); // a phone travels
    if (!::localtime_r(&now, &local)) return {};
    // `tm_gmtoff` counts seconds east of UTC: 19800 becomes 330 minutes, and -12600 becomes -210.
    return std::chrono::duration_cast<std::chrono::minutes>(std::chrono::seconds(local.tm_gmtoff));
}

std::u16string format_time(std::chrono::minutes since_midnight) {
    static const QRegularExpression seconds("[:.]ss?"); // which the C locale has even in its short form
    const QLocale locale;
    const QTime time = QTime::fromMSecsSinceStartOfDay(static_cast<int>(Milliseconds(since_midnight).count()));
    // A format of `h:mm:ss AP` loses its `:ss` and becomes `h:mm AP`.
    return from_qt(locale.toString(time, locale.timeFormat(QLocale::ShortFormat).remove(seconds)));
}

std::u16string format_short_date(std::chrono::year_month_day date) {
    return from_qt(QLocale().toString(to_qt_date(date), QLocale::ShortFormat));
}

std::u16string format_date(std::chrono::year_month_day date, std::u16string_view pattern) {
    return from_qt(QLocale().toString(to_qt_date(date), QStringView(pattern)));
}

} // namespace kivrel::platform
