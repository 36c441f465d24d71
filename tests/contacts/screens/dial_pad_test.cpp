/*
 * Types on the dial pad by touch, by held keys and by keyboard, and checks the text in the pad's
 * field, the contacts it filters and the number that is called. The contacts tab and the picker
 * each have a pad, and the later tests check when text on one is dropped and that it does not
 * linger on the other. A second start of the program with a command serves to open the picker or
 * to return to the tabs. Most checks read the list first and the field after it, as the texts run
 * in that order.
 */
#include "engine/widgets/rich_text_element.h"
#include "engine/widgets/text_element.h"
#include "platform/system/encoding.h"
#include "scenario.h"

namespace kivrel::test {
namespace {

using namespace std::chrono_literals;

struct DialPad : Scenario {
    // Keeps the key down for the given time of the program's clock. The point is looked up once,
    // before the press, so the release lands where the press did.
    void hold(std::string_view button, platform::Milliseconds duration) {
        const Point point = find(button);
        driver.press(point);
        driver.run_for(duration);
        driver.release(point);
        rest();
    }

    // Reads the field of the pad in view, whether that is the tab's or the picker's. A pad has to
    // be open.
    std::string typed() const {
        const std::vector<Sight> all = sights();
        return std::ranges::find(all, "text_button_call", &Sight::id)->text;
    }

    /// The pieces of the first row's upper line, between bars.
    std::u16string name_pieces() const {
        // The line is split into text elements where the marking of a match begins and ends, so
        // the pieces show which letters were matched. Empty elements are skipped.
        const std::vector<Sight> all = sights();
        std::u16string pieces = u"|";
        for (const auto& piece : std::ranges::find(all, "big", &Sight::id)->element->children()) {
            const std::u16string& text = dynamic_cast<TextElement&>(*piece).text();
            pieces += text.empty() ? u"" : text + u"|";
        }
        return pieces;
    }
};

TEST_F(DialPad, FindsAContactWhoseCardThenCalls) {
    start();
    tap("open_keyboard", "button2", "button3");
    EXPECT_THAT(texts(), testing::StartsWith("|Berg Anna|Northwind|23|"));
    // The field now holds 2312. The 1 parts it into two words: 23 marks "Be" and 2 marks "A", with
    // the space between the names as a piece of its own.
    tap("button1", "button2");
    EXPECT_EQ(name_pieces(), u"|Be|rg| |A|nna|");

    tap("Berg Anna", "+46705550123");
    EXPECT_EQ(next_opened(), "[tel:+46705550123]");
    tap("Back");
    EXPECT_THAT(texts(), HasSubstr("|Berg Anna|Northwind|Chen Mei|"));
    // Nothing was erased by hand: after the call, the way back leads to the whole list and an
    // empty field.
    EXPECT_EQ(typed(), "");
}

TEST_F(DialPad, DigitsAndLettersBothFindAccentedNames) {
    start();
    // On the keys, 5 is l, 8 is u and 5 is k, so both inputs spell the start of Łukasz, with a
    // plain l for Ł. Three Backspaces empty the filter again, and the second round starts from the
    // whole list.
    for (const auto* keys : {u"585", u"luk"}) {
        type(keys);
        EXPECT_THAT(texts(), testing::StartsWith("|Nowak Łukasz|"));
        for (int erased = 0; erased < 3; ++erased) key(KeyCode::Backspace);
        EXPECT_TRUE(has("Chen Mei"));
    }
}

TEST_F(DialPad, HoldingAKeyDoesSomethingElseThanATap) {
    start();
    // The contacts tab is already in front, and tapping it then opens the dial pad.
    tap("Contacts");
    hold("button0", 750ms);
    // 600 ms is still a tap and types 0, while 750 ms types +. The further 200 ms take the time
    // since the press past 750 ms, so a hold that went on counting after the release would show up
    // in the field.
    hold("button0", 600ms);
    driver.run_for(200ms);
    EXPECT_EQ(typed(), "+0");
    hold("button_hash", 750ms);
    tap("button_hash");
    EXPECT_EQ(typed(), "+0*#");
    // With text in the field the close button is gone; it comes back when the field is empty.
    EXPECT_FALSE(has("button_close"));

    // Held, this key empties the whole field, where a tap takes one character.
    hold("button_backspace", 750ms);
    EXPECT_EQ(typed(), "");
    tap("button_close");
    EXPECT_FALSE(has("button0"));
    EXPECT_TRUE(has("ContactsListRuler"));
}

TEST_F(DialPad, TheTalkKeyCallsWhatWasTyped) {
    start();
    tap("open_keyboard", "button1", "button1", "button2");
    key(KeyCode::CallMake);
    EXPECT_EQ(next_opened(), "[tel:112]");
    EXPECT_EQ(typed(), "");
}

TEST_F(DialPad, AKeyHeldThroughASkinReloadTypesNothingMore) {
    start();
    tap("open_keyboard", "button2", "button3");
    driver.press(find("button0"));
    // The + is typed while the finger is still down, not on release.
    driver.run_for(750ms);
    EXPECT_EQ(typed(), "23+");
    key(KeyCode::SoftRight);
    tap("Skin", "Dark");
    driver.run_for(1s);
    // The press from before the reload ends only here, away from the keys. Neither the second that
    // passed nor this release may add to 23+.
    driver.release({0, 0});
    rest();
    // The filter outlives the reload, and no contact matches 23+. The pad itself has to be opened
    // again.
    EXPECT_THAT(texts(), testing::StartsWith("|No contacts found|"));
    tap("open_keyboard");
    EXPECT_EQ(typed(), "23+");
    tap("button_backspace");
    EXPECT_THAT(texts(), testing::StartsWith("|Berg Anna|Northwind|23|"));
}

TEST_F(DialPad, ATapTypesOnlyWhenItEndsOnItsKey) {
    start();
    tap("open_keyboard");
    EXPECT_TRUE(has("button_call"));
    // The finger goes down on 0 and up on 5, so neither is typed. The second that follows would be
    // long enough for a hold on 0 to type its +.
    driver.press(find("button0"));
    driver.move(find("button5"));
    driver.release(find("button5"));
    driver.run_for(1s);
    rest();
    EXPECT_EQ(typed(), "");
    EXPECT_TRUE(has("button_close"));
    EXPECT_FALSE(has("button_backspace"));

    tap("button5", "button2", "button7");
    EXPECT_EQ(typed(), "527");
    EXPECT_TRUE(has("button_backspace"));
    EXPECT_FALSE(has("button_close"));
    tap("button_backspace", "button_backspace");
    EXPECT_EQ(typed(), "5");
    // The 5 that is left stands for j, k, l and finds Łukasz alone.
    EXPECT_THAT(texts(), testing::StartsWith("|Nowak Łukasz|"));
    tap("button_backspace");
    EXPECT_TRUE(has("Chen Mei"));
    EXPECT_TRUE(has("button_close"));
    // With nothing left to erase, the same key closes the pad.
    key(KeyCode::Backspace);
    EXPECT_FALSE(has("button0"));
    EXPECT_TRUE(has("ContactsListRuler"));
}

TEST_F(DialPad, WhateverEmptiesTheFilterEmptiesBothPads) {
    start();
    tap("open_keyboard", "button2", "button3");
    start_again("open:12345");
    ASSERT_TRUE(comes("|Save this number|"));
    // Chen Mei can be tapped in the picker at once: the 23 typed on the tab would have hidden her.
    tap("Add to a contact", "Chen Mei", "Home");
    EXPECT_THAT(texts(), testing::StartsWith("|Berg Anna|Northwind|Chen Mei|Atelier 9|Nowak Łukasz|"));
    EXPECT_EQ(typed(), "");
    // The field must read 2 and not 232. A match has to begin a word, so 2 finds Berg and Chen but
    // not Nowak, which has its a inside.
    tap("button2");
    EXPECT_THAT(texts(), testing::StartsWith("|Berg Anna|Northwind|Chen Mei|Atelier 9|2|"));

    start_again("open:12345");
    ASSERT_TRUE(comes("|Save this number|"));
    tap("Add to a contact", "open_keyboard", "button6", "button3");
    EXPECT_THAT(texts(), testing::StartsWith("|Chen Mei|Atelier 9|63|"));
    start_again("contacts");
    ASSERT_TRUE(comes("|Nowak Łukasz|"));
    EXPECT_EQ(typed(), ""); // on the picker, which is still open
    // No name or company begins with g, h or i, though Berg and Chen contain such letters.
    tap("button4");
    EXPECT_THAT(texts(), testing::StartsWith("|No contacts found|"));
}

TEST_F(DialPad, WhatWasTypedToPickAContactLeavesWithThePicker) {
    start();
    start_again("open:12345");
    ASSERT_TRUE(comes("|Save this number|"));
    tap("Add to a contact", "open_keyboard", "button6", "button3", "Back");
    EXPECT_THAT(texts(), testing::StartsWith("|Berg Anna|Northwind|Chen Mei|Atelier 9|Nowak Łukasz|"));

    start_again("open:12345");
    ASSERT_TRUE(comes("|Save this number|"));
    // The 63 of the first visit has to be gone, or the field would now read 6363 and Chen Mei
    // could not be tapped.
    tap("Add to a contact", "button6", "button3", "Chen Mei", "Home"); // its dial pad is still open
    EXPECT_THAT(texts(), testing::StartsWith("|Berg Anna|Northwind|Chen Mei|Atelier 9|Nowak Łukasz|"));
}

TEST_F(DialPad, TypingNarrowsThePickerAndBackspaceWidensItBeforeGoingBack) {
    start();
    const struct {
        std::u16string keys;
        std::string one_erased;
    } cases[] = {{u"63", "|Berg Anna|Northwind|Chen Mei|Atelier 9|Nowak Łukasz|"}, {u"me", "|Chen Mei|Atelier 9|"}};
    for (const auto& [keys, one_erased] : cases) {
        start_again("open:12345");
        ASSERT_TRUE(comes("|Save this number|"));
        tap("Add to a contact");
        type(keys);
        EXPECT_THAT(texts(), testing::StartsWith("|Chen Mei|Atelier 9|B|C|N|Back|")) << "with its dial pad closed";
        key(KeyCode::Backspace);
        // The text one_erased ends in a bar, so the ruler's letters follow directly.
        EXPECT_THAT(texts(), testing::StartsWith(one_erased + "B|C|N|Back|"));

        tap("open_keyboard");
        // The pad opens with the character that is left, so only the rest is typed: for 63 it
        // shows 6 and gets a 3.
        type(keys.substr(1));
        EXPECT_THAT(texts(), testing::StartsWith("|Chen Mei|Atelier 9|" + platform::to_utf8(keys) + "|1|"));
        key(KeyCode::Backspace);
        EXPECT_THAT(texts(), testing::StartsWith(one_erased + platform::to_utf8(keys.substr(0, 1)) + "|1|"));
        key(KeyCode::Backspace); // empties the dial pad
        key(KeyCode::Backspace); // closes it
        key(KeyCode::Backspace); // and goes back
        // Contacts after the ruler, where the picker has Back, tells that the tabs are in view
        // again.
        EXPECT_THAT(texts(), HasSubstr("|Nowak Łukasz|B|C|N|Contacts|Favourites|Recent|Menu|"));
    }
}

// This character takes two UTF-16 units. Of the four units composed, Backspace has to take two;
// the one character left then marks the first of the two in the name. The last piece is the space
// before the empty first name.
TEST_F(DialPad, NeverCutsACharacterInHalf) {
    put_card("smile", "N:😀😀;;;;\r\n");
    start();
    EXPECT_TRUE(has("😀")); // on the ruler
    driver.compose(u"😀😀");
    key(KeyCode::Backspace);
    EXPECT_EQ(name_pieces(), u"|😀|😀| |");
}

} // namespace
} // namespace kivrel::test
