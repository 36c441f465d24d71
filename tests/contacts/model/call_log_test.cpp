/*
 * Feeds calls into the phone's database and checks what `CallLog` hands to its listener. The
 * fixture is that listener: `add` appends a row, `run` lets the log read, and `on_call_added`
 * gathers the calls until `run` returns them. One `CallLog` lives through a whole test, so what it
 * remembers between runs is tested too. The last test covers the text of a duration alone.
 */
#include "contacts/model/call_log.h"

#include <gmock/gmock.h>

#include <ctime>

#include "support/phone_data.h"
#include "support/scratch_home.h"

namespace kivrel::contacts {
namespace {

using namespace std::chrono_literals;
using platform::CallDirection;
using testing::ElementsAre;
using testing::Field;
using testing::FieldsAre;
using testing::IsEmpty;

constexpr platform::CallTime kTen = std::chrono::sys_days(2026y / 3 / 1) + 10h;

class CallLogTest : public testing::Test, private CallLogListener {
protected:
    void add(const test::SampleCall& call) const { test::append_call(home_.call_log(), call); }

    std::vector<CallLogEntry> run() {
        log_.run();
        // Emptied on return, so each result holds the calls of that run and no earlier ones.
        return std::exchange(delivered_, {});
    }

    test::ScratchHome home_;

private:
    void on_call_added(const CallLogEntry& call) override { delivered_.push_back(call); }

    CallLog log_{*this};
    std::vector<CallLogEntry> delivered_;
};

TEST_F(CallLogTest, DeliversCallsWithANumberOldestFirstInLocalTime) {
    // The sign in a POSIX zone is reversed: -1 lies one hour east of UTC, so 10:00 UTC becomes
    // 11:00. `tzset` makes the C library take up the new value.
    home_.set_variable("TZ", "<+01>-1");
    tzset();
    add({"+1 202 555 0100", CallDirection::Missed, kTen});
    add({"", CallDirection::Missed, kTen + 1min});
    add({"222", CallDirection::Incoming, kTen + 2min, 75s});
    add({"333", CallDirection::Outgoing, kTen + 3min, 1s});

    const auto at_eleven = [](int minute) { return DateTime::from_parts({2026, 3, 1, 11, minute, 0}); };
    // The call of minute 1 has no number and is missing here. The second field is the number
    // reduced for comparison: of the eleven digits of +1 202 555 0100 the last seven remain.
    EXPECT_THAT(run(), ElementsAre(FieldsAre(u"+1 202 555 0100", u"5550100", u"", CallKind::Missed, at_eleven(0), 0),
                                   FieldsAre(u"222", u"222", u"", CallKind::Incoming, at_eleven(2), 75),
                                   FieldsAre(u"333", u"333", u"", CallKind::Outgoing, at_eleven(3), 1)));
}

TEST_F(CallLogTest, DeliversNoCallTwiceEvenWhenTheNewestWasDeleted) {
    add({"111", CallDirection::Incoming, kTen});
    add({"222", CallDirection::Incoming, kTen + 1min});
    run();
    EXPECT_THAT(run(), IsEmpty());

    // With the newest row gone, the log may not fall back to 111 as something new. The next run
    // then delivers 333 by itself.
    test::run_sql(home_.call_log(), "DELETE FROM calls WHERE target = '222'");
    EXPECT_THAT(run(), IsEmpty());
    add({"333", CallDirection::Incoming, kTen + 2min});
    EXPECT_THAT(run(), ElementsAre(Field(&CallLogEntry::number, u"333")));
}

TEST_F(CallLogTest, AMissedCallCountsUntilTheCountIsReset) {
    run();
    add({"111", CallDirection::Missed, kTen});
    run();
    EXPECT_EQ(missed_call_count(), 1);

    reset_missed_call_count();
    // The missed call is still in the database, but a further run does not count it again.
    run();
    EXPECT_EQ(missed_call_count(), 0);
}

TEST(FormatDuration, ShowsHoursOnlyWhenThereAreAny) {
    // Minutes and seconds have two digits, hours as many as they need: 3725 is 3600 + 2 * 60 + 5,
    // so 1:02:05. 3599 is the last value without hours, and a negative duration shows as zero.
    const std::pair<int, std::u16string_view> cases[] = {{-5, u"00:00"},         {0, u"00:00"},    {75, u"01:15"},
                                                         {610, u"10:10"},        {3599, u"59:59"}, {3725, u"1:02:05"},
                                                         {360'000, u"100:00:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(format_duration(seconds), text);
}

} // namespace
} // namespace kivrel::contacts
