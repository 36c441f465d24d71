/*
 * Puts calls into the phone's log, starts the program on its list of recent calls and checks the
 * rows, menus, cards and opened links that follow. The helpers rows() and tap_icon() both tell
 * rows apart by their direction icons. Calls are dated back from the phone's clock, which the
 * expected times put at noon: a call from 5 minutes ago reads 11:55.
 */
#include <set>

#include "contacts/model/call_log.h"
#include "engine/widgets/multi_element.h"
#include "scenario.h"

namespace kivrel::test {
namespace {

using namespace std::chrono_literals;
using enum platform::CallDirection;
using testing::ElementsAre;

constexpr const char* kStranger = "+15550199";

struct Recents : Scenario {
    /// Each row as the frame of its direction icon and its texts: name, count, time, label and duration.
    std::vector<std::string> rows() const {
        const std::set<std::string> texts{"firstlast", "count", "datetime", "phone", "duration"};
        std::vector<std::string> rows;
        for (const Sight& sight : sights()) {
            // An icon opens a new row, so it has to come before its row's texts in sights(); texts
            // met before the first icon are dropped. The number is the icon's frame: 0 for
            // incoming, 1 for missed, 2 for outgoing.
            if (sight.id == "direction") {
                rows.push_back(std::to_string(dynamic_cast<const MultiElement&>(*sight.element).current()));
            } else if (!rows.empty() && texts.contains(sight.id)) {
                // An empty text still adds its bar, which keeps the columns in place: a stranger's
                // single call has neither count nor label and reads "1|+15550199||04
                // March||00:00".
                rows.back() += "|" + sight.text;
            }
        }
        return rows;
    }

    void tap_icon(std::size_t row) {
        std::vector<Point> icons;
        for (const Sight& sight : sights()) {
            if (sight.id == "direction") icons.push_back(sight.centre);
        }
        ASSERT_LT(row, icons.size());
        driver.tap(icons[row]);
        rest();
    }
};

TEST_F(Recents, CallsOfOneDayNumberAndKindShareARowThatRisesWithEach) {
    // These are a call of the day before and calls at 11:10, 11:20 and 11:30. The outgoing call
    // does not split the two missed ones around it: they share a row under the later time, while
    // the older call keeps its own.
    add_call(kStranger, Missed, 24h);
    add_call(kStranger, Missed, 50min);
    add_call("0705550123", Outgoing, 40min);
    add_call(kStranger, Missed, 30min);
    start(u"recents");
    EXPECT_THAT(rows(), ElementsAre("1|+15550199| (2)|11:30||00:00", "2|Anna Berg||11:20|Mobile|00:20",
                                    "1|+15550199||04 March||00:00"));

    // Two more outgoing calls bring Anna's row to 3 and lift it above the missed ones. The
    // incoming call has the same number but another direction, so it gets a new row.
    add_call("0705550123", Outgoing, 20min);
    add_call("0705550123", Outgoing, 10min);
    add_call("0705550123", Incoming, 5min);
    driver.activate();
    rest();
    EXPECT_THAT(rows(), ElementsAre("0|Anna Berg||11:55|Mobile|00:20", "2|Anna Berg| (3)|11:50|Mobile|00:20",
                                    "1|+15550199| (2)|11:30||00:00", "1|+15550199||04 March||00:00"));

    // The number is dialled as the log has it, not in the +46 form of Anna's card.
    tap("Anna Berg");
    EXPECT_EQ(next_opened(), "[tel:0705550123]");
    tap("04 March");
    EXPECT_EQ(next_opened(), "[tel:+15550199]");
}

TEST_F(Recents, ACallFromAHomeNumberNamesItsContactFromTheStart) {
    put_card("sam", "N:Reed;Sam;;;\r\nTEL;TYPE=HOME:+1 555 0142\r\n");
    add_call("+15550142", Incoming, 5min);
    start(u"recents");
    EXPECT_THAT(rows(), ElementsAre("0|Sam Reed||11:55|Home|00:20"));
}

TEST_F(Recents, TheIconOpensTheMenuOfItsOwnRowsCall) {
    add_call(kStranger, Missed, 30min);
    add_call("0705550123", Outgoing, 20min);
    add_call("+447700900123", Incoming, 10min);
    start(u"recents");
    // The newest call comes first, so icon 1 is Anna's at 11:40 and icon 2 the stranger's at
    // 11:30.
    tap_icon(1);
    EXPECT_THAT(texts(), HasSubstr("|Open contact|Send message|"));
    tap("Open contact");
    EXPECT_TRUE(has("anna@example.org"));
    tap("Back");
    tap_icon(2);
    EXPECT_THAT(texts(), HasSubstr("|Unknown number|Create new contact|Add to a contact|Send message|"));
    tap("Send message");
    EXPECT_EQ(next_opened(), "[sms:+15550199]");

    tap("Menu", "Language", "russian");
    start(u"recents");
    EXPECT_THAT(texts(), HasSubstr("|Anna Berg|11:40|Мобильный|00:20|"));
}

TEST_F(Recents, MissedCallsShowAsABadgeUntilTheyAreSeen) {
    add_call(kStranger, Incoming, 9min);
    start();
    EXPECT_FALSE(has("recent_count"));
    add_call(kStranger, Missed, 2min);
    add_call(kStranger, Missed, 1min);
    start();
    EXPECT_THAT(texts(), HasSubstr("|Recent|2|"));

    // Opening the list counts as seeing the calls, so both the badge and the count behind it must
    // be gone once another tab is shown.
    tap("Recent", "Favourites");
    EXPECT_FALSE(has("recent_count"));
    EXPECT_EQ(contacts::missed_call_count(), 0);
}

TEST_F(Recents, AStrangersNumberBecomesANewContact) {
    add_call(kStranger, Incoming, 5min);
    start(u"recents");
    tap("direction", "Create new contact", "Mobile", "edit_header");
    type(u"Sam");
    tap("Done", "Done", "Back");
    EXPECT_THAT(new_card(), HasSubstr(":+15550199\r\n"));
    EXPECT_THAT(texts(), testing::StartsWith("|Sam |11:55|Mobile|"));
}

TEST_F(Recents, AStrangersNumberIsAddedToAPickedContact) {
    add_call(kStranger, Incoming, 5min);
    start(u"recents");
    // On a phone keypad 6 and 3 carry the first letters of Mei. Her number, 020 7946 0111, has no
    // 63 in it, so it is the name that matches.
    tap("direction", "Add to a contact", "open_keyboard", "button6", "button3");
    EXPECT_FALSE(has("button_call"));
    tap("Chen Mei");
    // Mei's card already has a work number, so another one is offered as her second.
    EXPECT_THAT(texts(), HasSubstr("|Mobile|Work 2|Home|"));
    tap("Home");
    EXPECT_THAT(texts(), testing::StartsWith("|Mei Chen|11:55|Home|"));
    EXPECT_THAT(card("mei"), HasSubstr(":+15550199\r\n"));

    tap("direction", "Send message");
    EXPECT_EQ(next_opened(), "[sms:+15550199]");
    tap("direction", "Open contact");
    EXPECT_TRUE(has("example.org/mei"));
}

TEST_F(Recents, TheChooserClosesWithThePickedContact) {
    add_call(kStranger, Incoming, 5min);
    start(u"recents");
    tap("direction", "Add to a contact", "Chen Mei");
    // The card goes while its labels are on offer. The chooser must come back with the stranger's
    // number still in hand, since the next taps save it to Anna.
    std::filesystem::remove(card_file("mei"));
    ASSERT_TRUE(comes("|Choose a contact|"));
    tap("Berg Anna", "Home");
    EXPECT_THAT(card("anna"), HasSubstr(":+15550199\r\n"));
}

TEST_F(Recents, ANumberThatWasTurnedDownCannotSlipIntoAnEarlierChoice) {
    add_call(kStranger, Incoming, 5min);
    start(u"recents");
    tap("direction", "Add to a contact", "Chen Mei");
    start_again("open:12345");
    ASSERT_TRUE(comes("|Save this number|"));
    // One Backspace must lead back to the list, where the caller still appears by number because
    // nothing was saved for Mei.
    key(KeyCode::Backspace);
    EXPECT_THAT(texts(), testing::StartsWith("|+15550199|"));
}

TEST_F(Recents, AMenuOutlivesTheContactThatItOffersToOpen) {
    add_call("+46705550123", Incoming, 5min);
    start(u"recents");
    tap("direction");
    std::filesystem::remove(card_file("anna"));
    // The wait is on the address book itself, not on a text of the open menu: three cards less
    // Anna's leave two.
    ASSERT_TRUE(driver.run_until([] { return contacts::Document::instance()->sorted().size() == 2; }));
    tap("Open contact");
    EXPECT_THAT(texts(), testing::StartsWith("|+46705550123|"));
}

} // namespace
} // namespace kivrel::test
