/*
 * Checks how calls are read from the dialler's SQLite database and how missed ones are counted in
 * the registry. Rows go in through add() or sql(), then numbers_after() reads the calls behind a
 * known time and counted() runs the counter and fetches its stored total. Counting carries over
 * from one run to the next, so the order of additions and counts matters within a test. A log that
 * is missing, damaged or locked has to read as empty and must not be altered.
 */
#include "platform/phone/call_history.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include "platform/phone/iso_time.h"
#include "platform/phone/missed_calls.h"
#include "platform/system/registry.h"
#include "support/phone_data.h"
#include "support/scratch_home.h"

namespace kivrel::platform {
namespace {

using namespace std::chrono_literals;
using enum CallDirection;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

constexpr CallTime kNoon = std::chrono::sys_days(2026y / 3 / 1) + 12h;

class CallHistoryTest : public testing::Test {
protected:
    void add(const test::SampleCall& call) const { test::append_call(home_.call_log(), call); }
    void sql(const std::string& statements) const { test::run_sql(home_.call_log(), statements); }

    static std::vector<std::u16string> numbers_after(CallTime start) {
        std::vector<std::u16string> numbers;
        for (const PhoneCall& call : read_calls_after(start).calls) numbers.push_back(call.number);
        return numbers;
    }

    static std::uint32_t counted() {
        // The total is taken from the registry, where the count leaves it; with no value stored
        // yet it reads as 0.
        count_missed_calls();
        return std::get<std::uint32_t>(read_registry(kPhoneStateKey, kMissedCallCount).value_or(0U));
    }

    test::ScratchHome home_;
};

TEST(IsoTime, ReadsWhatDiallersWriteAndNothingElse) {
    EXPECT_EQ(parse_iso_time("2026-03-01T12:00:01.250001Z"), kNoon + 1s + 250'001us);
    // Digits beyond the microsecond are cut off, not rounded: .5000009 gives 500 ms.
    EXPECT_EQ(parse_iso_time("2026-03-01T12:00:00.5000009Z"), kNoon + 500ms);
    // Noon in UTC written three ways; 13:30 at +01:30 is 12:00, and an offset may leave out its
    // minutes.
    for (const char* noon : {"2026-03-01T12:00:00Z", "2026-03-01T13:30:00+01:30", "2026-03-01T07:00:00-05"}) {
        EXPECT_EQ(parse_iso_time(noon), kNoon) << noon;
    }
    for (const char* bad :
         {"", "noon", "2026-03-01", "2026-02-30T12:00:00Z", "2026-03-01T12:00:00Z!", "9999-03-01T12:00:00Z"}) {
        EXPECT_EQ(parse_iso_time(bad), std::nullopt) << bad;
    }
}

TEST_F(CallHistoryTest, GivesTheCallsNewestFirstWithTheTimeSpentTalking) {
    add({"111", Missed, kNoon});
    // 59.9 seconds of talk count as 59, since a part of a second is dropped.
    add({"", Incoming, kNoon + 1min, 59'900ms});
    // It has no end, but a newer call follows, so it is given with a duration of zero instead of
    // being held back.
    add({"333", Outgoing, kNoon + 2min, std::nullopt});
    // A row whose times cannot be read is left out, and the calls around it still come through.
    sql("INSERT INTO calls VALUES (NULL, '444', 0, 'no time', NULL, 'no time', 'tel')");
    add({"555", Outgoing, kNoon + 4min, 1h});

    EXPECT_THAT(
        read_calls_after({}).calls,
        ElementsAre(FieldsAre(u"555", Outgoing, kNoon + 4min, 1h), FieldsAre(u"333", Outgoing, kNoon + 2min, 0s),
                    FieldsAre(u"", Incoming, kNoon + 1min, 59s), FieldsAre(u"111", Missed, kNoon, 0s)));
}

TEST_F(CallHistoryTest, HoldsBackTheNewestCallUntilItEnds) {
    add({"111", Missed, kNoon, std::nullopt});
    EXPECT_THAT(numbers_after({}), IsEmpty());

    sql("UPDATE calls SET end = '2026-03-01T12:01:00Z'");
    EXPECT_THAT(numbers_after({}), ElementsAre(u"111"));
}

TEST_F(CallHistoryTest, StopsAtTheKnownCallOrElseGoesByTheClock) {
    add({"older", Incoming, kNoon - 1h});
    add({"known", Incoming, kNoon});
    // Added after the known call but with an earlier time. It counts as new because reading goes
    // back through the rows until it meets the known one.
    add({"after the clock was set back", Incoming, kNoon - 30min});
    add({"newer", Incoming, kNoon + 1h});
    EXPECT_THAT(numbers_after(kNoon), ElementsAre(u"newer", u"after the clock was set back"));

    // Without the known call to stop at, the time decides, and the call at 11:30 now counts as
    // old.
    sql("DELETE FROM calls WHERE target = 'known'");
    EXPECT_THAT(numbers_after(kNoon), ElementsAre(u"newer"));
}

TEST_F(CallHistoryTest, AMissingOrCorruptHistoryIsEmptyAndStaysUntouched) {
    EXPECT_THAT(numbers_after({}), IsEmpty());
    // Looking for a history must not create one, as SQLite does by default when it opens a missing
    // file.
    EXPECT_FALSE(exists(home_.call_log()));

    test::write_sample_calls(home_.call_log(), 500, {});
    std::string damaged = test::read_file(home_.call_log());
    constexpr std::size_t kPage = 4096;
    // Overwrites the sixth page, from byte 20480 on. The header stays intact, so the damage shows
    // up during reading and not at opening.
    damaged.replace(5 * kPage, kPage, kPage, 'x');
    for (const std::string& bytes : {damaged, std::string("no database at all")}) {
        test::write_file(home_.call_log(), bytes);
        EXPECT_THAT(numbers_after({}), IsEmpty());
        EXPECT_EQ(test::read_file(home_.call_log()), bytes);
    }
}

TEST_F(CallHistoryTest, ALockedHistoryIsEmptyUntilItIsFree) {
    add({"111", Missed, kNoon});
    sqlite3* dialler = nullptr;
    sqlite3_open(home_.call_log().c_str(), &dialler);
    // A second connection plays the dialler and keeps the file locked until it is closed.
    sqlite3_exec(dialler, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    EXPECT_THAT(numbers_after({}), IsEmpty());
    // A count that cannot read the log must not pass for the first run, or the call would be taken
    // for news later.
    EXPECT_EQ(counted(), 0U);

    sqlite3_close(dialler);
    EXPECT_THAT(numbers_after({}), ElementsAre(u"111"));
    EXPECT_EQ(counted(), 0U) << "a call from before the first run is no news";
}

TEST_F(CallHistoryTest, CountsEachNewlyMissedCallOnce) {
    // This first run sets the starting point, so that calls added from here on are news.
    EXPECT_EQ(counted(), 0U);
    add({"111", Missed, kNoon});
    add({"222", Incoming, kNoon + 1min});
    EXPECT_EQ(counted(), 1U);
    EXPECT_EQ(counted(), 1U);

    // Takes away the newest call already counted, so the time has to tell old from new. "111" must
    // not be counted again, and the last call waits for its end, which leaves one more.
    sql("DELETE FROM calls WHERE target = '222'");
    add({"", Missed, kNoon + 2min});
    add({"still ringing", Missed, kNoon + 3min, std::nullopt});
    EXPECT_EQ(counted(), 2U);
}

} // namespace
} // namespace kivrel::platform
