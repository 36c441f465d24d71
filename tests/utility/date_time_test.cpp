/*
 * Checks how DateTime counts ticks, splits into calendar parts, reads the local clock and words
 * itself in the user's locale. The tests that depend on the environment set a variable through a
 * ScratchHome before they ask for anything. The locale test does this in a child process for each
 * case and learns the outcome through `passed()`.
 */
#include "utility/date_time.h"

#include <gtest/gtest.h>

#include "platform/system/clock.h"
#include "support/child_process.h"
#include "support/scratch_home.h"
#include "utility/system_queries.h"

namespace kivrel {
namespace {

using namespace std::chrono;

TEST(DateTime, CountsFrom1601AndSurvivesBeingTakenApart) {
    // From 1601 to 1970 there are 134,774 days, or 11,644,473,600 seconds; at ten million ticks a
    // second that gives this count.
    EXPECT_EQ(DateTime::from_parts({1970, 1, 1}).count(), 116'444'736'000'000'000);
    const DateTime late = DateTime::from_parts({2024, 2, 29, 23, 59, 59.5});
    EXPECT_EQ(DateTime::from_parts(late.to_parts()), late);
    EXPECT_EQ(late.with_time_of_day(0, 0, 0), DateTime::from_parts({2024, 2, 29}));
    // A month or day that does not exist gives the zero count and does not roll over into the next
    // month or year.
    EXPECT_EQ(DateTime::from_parts({2024, 13, 1}).count(), 0);
    EXPECT_EQ(DateTime::from_parts({2023, 2, 29}).count(), 0);
}

TEST(DateTime, NowIsLocalTime) {
    test::ScratchHome home;
    home.set_variable("TZ", "EAST-1");
    // The clock holds UTC. "EAST-1" lies one hour east of it, so 23:30 on 5 March is already 00:30
    // on 6 March, and the bias, UTC minus local time in minutes, is -60.
    const platform::ManualClock clock(sys_days(2007y / March / 5) + 23h + 30min);
    EXPECT_EQ(get_time_zone_bias(), -60);
    EXPECT_EQ(DateTime::now(), DateTime::from_parts({2007, 3, 6, 0, 30}));
}

TEST(Locale, GivesTheTextsAndTheLanguage) {
    struct Case {
        const char* locale;
        std::u16string date, time, language;
    };
    // Serbian and Bosnian both answer CROATIAN. Welsh shows that a locale can have month names of
    // its own and still give no language.
    const Case cases[] = {
        {"C", u"05 March", u"14:07", u""},
        {"en_US.UTF-8", u"March 05", u"2:07", u"ENGLISH"},
        {"ru_RU.UTF-8", u"05 марта", u"14:07", u"RUSSIAN"},
        {"nb_NO.UTF-8", u"05 mars", u"14:07", u"NORWEGIAN"},
        {"sr_RS.UTF-8", u"05 март", u"14:07", u"CROATIAN"},
        {"bs_BA.UTF-8", u"05 mart", u"14:07", u"CROATIAN"},
        {"cy_GB.UTF-8", u"05 Mawrth", u"14:07", u""},
    };
    for (const Case& expected : cases) {
        const test::ChildProcess user([&] {
            test::ScratchHome home;
            home.set_variable("LC_ALL", expected.locale);
            const DateTime moment = DateTime::from_parts({2007, 3, 5, 14, 7, 9});
            EXPECT_EQ(moment.date_text(), expected.date);
            // Only the beginning is compared, which leaves open what follows the minutes, such as
            // a mark for the half of the day.
            EXPECT_TRUE(moment.time_text().starts_with(expected.time));
            // The moment has 9 seconds, so finding "09" would mean that the seconds are shown.
            EXPECT_EQ(moment.time_text().find(u"09"), std::u16string::npos);
            EXPECT_EQ(get_system_language(), expected.language);
        });
        EXPECT_TRUE(user.passed()) << expected.locale;
    }
}

} // namespace
} // namespace kivrel
