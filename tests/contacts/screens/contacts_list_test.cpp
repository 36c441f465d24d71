/*
 * Drives the contacts list and its letter ruler through a running program and checks what is then
 * in view. The fixture adds cards and reads the ruler and its hint from the same sights that the
 * texts come from, so the tests compare whole bar-separated strings. Cards are written or removed
 * while the program runs, and comes, goes or run_until waits for the list to follow. The later
 * tests take the same list into the contact picker, the favourites and the recent calls.
 */
#include "engine/widgets/text_element.h"
#include "platform/system/encoding.h"
#include "scenario.h"

namespace kivrel::test {
namespace {

using testing::StartsWith;

struct ContactsList : Scenario {
    /// Twenty-one more, with the first name X and the last names Dason, Dbson, Dcson, Eason and so on up to Kcson
    /// but for G, so that the list scrolls.
    void put_many() {
        // The std::string keeps the literal's terminating NUL out of the loop. Seven letters times
        // three give the 21 cards, and the name is also the key by which card_file finds one
        // later, as in "Fbson".
        for (const char letter : std::string("DEFHIJK")) {
            for (const char second : std::string("abc")) {
                const std::string name = std::string{letter, second} + "son";
                put_card(name, "N:" + name + ";X;;;\r\n");
            }
        }
    }

    /// The texts on the ruler, between bars.
    std::string ruler() const {
        std::string letters = "|";
        for (const Sight& sight : sights()) {
            // Rows can show the same text as a label, so a sight counts by its ancestors and not
            // by its text. Labels without text are left out, or they would give empty pieces
            // between bars.
            if (!sight.text.empty() && on_ruler(*sight.element)) letters += sight.text + "|";
        }
        return letters;
    }

    // Climbs from the element's parent to the root, so it finds a label at any depth below
    // ruler_table but not the table itself.
    static bool on_ruler(const Element& element) {
        for (const Element* above = element.parent(); above; above = above->parent()) {
            if (above->id() == u"ruler_table") return true;
        }
        return false;
    }

    /// The letter on the ruler's hint, or "hidden".
    std::string hint() const {
        const std::vector<Sight> all = sights();
        const auto hint = std::ranges::find(all, "hint", &Sight::id);
        if (hint == all.end()) return "hidden";
        return platform::to_utf8(dynamic_cast<const TextElement&>(*hint->element->find_child(u"#text")).text());
    }

    /// Presses the letter on the ruler, and lets go.
    void pick_on_ruler(std::string_view letter) {
        // The iterator found below points into this vector, so the vector has to live until the
        // release.
        const std::vector<Sight> all = sights();
        const auto sight = std::ranges::find_if(
            all, [&](const Sight& sight) { return sight.text == letter && on_ruler(*sight.element); });
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_NE(sight, all.end()) << letter << " is not on the ruler";
        driver.press(sight->centre);
        rest();
        // The hint is checked between press and release, as letting go hides it.
        EXPECT_EQ(hint(), letter);
        driver.release(sight->centre);
        rest();
        EXPECT_EQ(hint(), "hidden");
    }
};

// The filter leaves one row, yet the ruler keeps B, C and N, as it stands for all contacts. A tap
// that counted rows without the filter would open Berg Anna, the first of the whole list.
TEST_F(ContactsList, ATapOpensTheContactOfThatRowUnderTheFilter) {
    start();
    type(u"now");
    EXPECT_THAT(texts(), StartsWith("|Nowak Łukasz|B|C|N|"));
    tap("Nowak Łukasz");
    EXPECT_EQ(texts(), "|Łukasz|Nowak|Back|Edit|");
}

TEST_F(ContactsList, FollowsTheStoreAndJumpsToAContactThatEntersIt) {
    put_many();
    start();
    EXPECT_EQ(ruler(), "|B|C|D|E|F|H|I|J|K|N|");

    // Rewrites Chen Mei's card under the same key. She was the only C, so that letter goes, while
    // D was there already for Dason.
    put_card("mei", "N:Dahl;Mei;;;\r\n");
    ASSERT_TRUE(comes("|Berg Anna|Northwind|Dahl Mei|Dason X|"));
    EXPECT_EQ(ruler(), "|B|D|E|F|H|I|J|K|N|");

    // A new contact with a new letter: G enters the ruler between F and H, and the list scrolls
    // until Gab Zoe is its first row.
    put_card("zoe", "N:Gab;Zoe;;;\r\n");
    ASSERT_TRUE(comes("|Gab Zoe|"));
    EXPECT_THAT(texts(), StartsWith("|Gab Zoe|Hason X|"));
    EXPECT_EQ(ruler(), "|B|D|E|F|G|H|I|J|K|N|");

    // Renames Berg Anna, who is scrolled out of view. The list moves to her new place, and B goes
    // with its only contact.
    put_card("anna", "N:Fab;Anna;;;\r\n");
    ASSERT_TRUE(comes("|Fab Anna|"));
    EXPECT_THAT(texts(), StartsWith("|Fab Anna|Fason X|"));
    EXPECT_EQ(ruler(), "|D|E|F|G|H|I|J|K|N|");

    std::filesystem::remove(card_file("Fbson"));
    ASSERT_TRUE(goes("|Fbson X|"));
    // A removal closes the gap but does not scroll: Fab Anna stays the first row.
    EXPECT_THAT(texts(), StartsWith("|Fab Anna|Fason X|Fcson X|Gab Zoe|Hason X|"));

    std::filesystem::remove(card_file("lukasz"));
    // Nowak sorts last, far below the first row in view, so the ruler is watched here and not the
    // rows.
    EXPECT_TRUE(driver.run_until([&] { return ruler() == "|D|E|F|G|H|I|J|K|"; })) << ruler();
}

TEST_F(ContactsList, TheRulerJumpsToTheFirstListedContactWithItsLetter) {
    put_many();
    start();
    EXPECT_EQ(hint(), "hidden");
    pick_on_ruler("H");
    EXPECT_THAT(texts(), StartsWith("|Hason X|Hbson X|"));
    // The point is kept because the label is out of view when the finger is lifted there.
    const Point letter = find("E");
    driver.press(letter);
    rest();
    key(KeyCode::Right); // the ruler goes from sight under the finger, which cancels the press
    driver.release(letter);
    key(KeyCode::Left);
    EXPECT_EQ(hint(), "hidden");
    EXPECT_THAT(texts(), StartsWith("|Hason X|Hbson X|"));

    // Only the added cards have a name with x. B, C and N stay on the ruler although the filter
    // hides their contacts.
    type(u"x");
    EXPECT_THAT(texts(), StartsWith("|Dason X|Dbson X|"));
    EXPECT_EQ(ruler(), "|B|C|D|E|F|H|I|J|K|N|");
    pick_on_ruler("E");
    EXPECT_THAT(texts(), StartsWith("|Eason X|Ebson X|"));
    // The hint still shows N, as pick_on_ruler checks, but there is no row to jump to and the list
    // stays where it was.
    pick_on_ruler("N"); // which the filter hides
    EXPECT_THAT(texts(), StartsWith("|Eason X|Ebson X|"));
}

// The filter typed on the contacts tab must not reach the picker, so all three contacts are listed
// there. While the picker's dial pad is open, the ruler and the button that opens the pad are
// gone, and this pad has no call button.
TEST_F(ContactsList, ThePickerOpensOnAllContactsWithItsOwnDialPad) {
    add_call("+15550199", platform::CallDirection::Incoming, std::chrono::minutes(5));
    start();
    type(u"now");
    tap("Recent", "direction", "Add to a contact");
    EXPECT_THAT(texts(), StartsWith("|Berg Anna|Northwind|Chen Mei|Atelier 9|Nowak Łukasz|B|C|N|"));

    tap("open_keyboard");
    EXPECT_FALSE(has("open_keyboard"));
    EXPECT_FALSE(has("ContactsListRuler"));
    EXPECT_FALSE(has("button_call"));
    tap("button_close");
    EXPECT_TRUE(has("open_keyboard"));
    EXPECT_EQ(ruler(), "|B|C|N|");

    // 6 stands for m, n, o and 3 for d, e, f, so 63 finds Mei by her first name although the list
    // is sorted by last name.
    tap("open_keyboard", "button6", "button3");
    EXPECT_THAT(texts(), StartsWith("|Chen Mei|Atelier 9|63|"));
    tap("Back");
    EXPECT_THAT(texts(), StartsWith("|+15550199|"));
}

// The number takes the place of the missing name in each sort order and comes first, as "+" sorts
// before the letters.
TEST_F(ContactsList, AContactWithoutANameShowsItsNumberWhereverItIsListed) {
    put_card("sam", "N:;;;;\r\nEMAIL:sam@example.org\r\nTEL;TYPE=CELL:+1 555 0199\r\n");
    add_call("+15550199", platform::CallDirection::Incoming, std::chrono::minutes(5));
    start();
    EXPECT_THAT(texts(), StartsWith("|+1 555 0199|Berg Anna|Northwind|"));
    tap("Menu", "Sort", "By first name");
    EXPECT_THAT(texts(), StartsWith("|+1 555 0199|Anna Berg|Northwind|"));
    tap("Menu", "Sort", "By company");
    EXPECT_THAT(texts(), StartsWith("|+1 555 0199|Atelier 9|Mei Chen|"));
    // The number adds no letter to the ruler. Nowak has no company, so he is listed by his first
    // name, under Ł.
    EXPECT_EQ(ruler(), "|A|N|Ł|");

    tap("+1 555 0199", "favorite", "Back", "Favourites");
    EXPECT_THAT(texts(), StartsWith("|+1 555 0199|Contacts|"));
    tap("Recent");
    // The call was put five minutes back, so the test's clock stands at noon.
    EXPECT_THAT(texts(), StartsWith("|+15550199|11:55|Mobile|")); // the number as it was called

    start(u"open:12345");
    tap("Add to a contact");
    EXPECT_THAT(texts(), StartsWith("|+1 555 0199|Atelier 9|Mei Chen|"));
}

} // namespace
} // namespace kivrel::test
