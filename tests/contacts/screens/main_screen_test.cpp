/*
 * Runs the main screen as a whole: its tabs and their buttons, the menus, the ruler, the sort
 * order, language and skin, and the commands that a second start hands over. The fixture turns the
 * sights into short strings, one for the menu in view and one for the frames of the four tab
 * buttons, and the tests compare these after each step. Settings that must last are checked by
 * calling start a second time in the same test. Where the log is on, or where a state must be
 * caught before things settle, the tests use the driver directly instead of tap.
 */
#include "contacts/model/call_log.h"
#include "contacts/model/document.h"
#include "engine/widgets/multi_element.h"
#include "platform/system/encoding.h"
#include "platform/system/settings.h"
#include "scenario.h"
#include "utility/log.h"

namespace kivrel::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::StartsWith;

// Ids of row nodes begin with this; what follows it names the kind of row.
constexpr std::string_view kRowNode = "MenuElement";

// Adds readers for menus and tab buttons to the scenario, and keeps the main screen so that its
// buttons can be read while something else covers it.
struct MainScreen : Scenario {
    /// The menu in view: its caption, then each row between bars. A row that another node draws starts with the rest
    /// of that node's name, as in "Red:Cancel"; a checked row ends in " ✓".
    std::string menu() const {
        std::string shown;
        for (const Sight& sight : sights()) {
            // Assigns and does not append, which drops all that was gathered from the sights
            // before the caption.
            if (sight.id == "caption") shown = sight.text;
            if (sight.id.starts_with(kRowNode)) {
                shown += "|" + (sight.id == kRowNode ? "" : sight.id.substr(kRowNode.size()) + ":");
            }
            // The first text of a row follows its bar or colon directly, and further texts get a
            // space: three buttons in one row give "4Buttons:Help Minimize Exit".
            if (sight.id == "#text") shown += (shown.ends_with(":") || shown.ends_with("|") ? "" : " ") + sight.text;
            if (sight.id == "checked") shown += " ✓";
        }
        return shown + "|";
    }

    /// The menu of the recent call whose row shows `name`, which it then cancels.
    std::string menu_of_call(std::string_view name) {
        const std::vector<Sight> all = sights();
        const auto row = std::ranges::find(all, name, &Sight::text);
        // The arrow comes before the name among the sights, so the search runs backwards from the
        // name and stops at the nearest one, which belongs to the same row.
        const auto arrow = std::ranges::find(std::reverse_iterator(row), all.rend(), "direction", &Sight::id);
        // A missing row gives a sentence with all texts in view, which then fails the caller's
        // comparison and explains it.
        if (row == all.end() || arrow == all.rend()) return "no call of " + std::string(name) + " in " + texts();
        driver.tap(arrow->centre);
        rest();
        // The menu is read before Cancel takes it away.
        std::string shown = menu();
        tap("Cancel");
        return shown;
    }

    /// The frame that each button of the bar shows, from the contacts tab to the menu's: "1000".
    std::string tab_frames() const {
        std::string frames;
        for (const auto* id : {u"button_contacts", u"button_favorits", u"button_recents", u"button_menu"}) {
            frames += std::to_string(dynamic_cast<const MultiElement&>(*main_form->find_child(id)).current());
        }
        return frames;
    }

    // Hides the scenario's start, so the tests of this fixture get the main screen recorded. The
    // top screen is the main one just after a start without a command, and the tests that read
    // tab_frames start that way.
    void start(std::u16string_view command_line = {}) {
        Scenario::start(command_line);
        main_form = Application::instance()->top_screen();
    }

    /// Installs only the English texts and the light skin.
    void install_one_language_and_skin() const {
        // Has to run before the start that is to see it. It can run once per home, as copy_file
        // throws when the target exists.
        const fs::path shipped = platform::settings().installed_data;
        const fs::path bare = home.root() / "bare";
        fs::create_directories(bare / "skins/bin");
        for (const char* file : {"english.lng", "keyboard.txt", "skins/bin/splash.skin", "skins/bin/default.skin",
                                 "skins/bin/default_highlight.bmp", "skins/bin/default_no_photo.bmp"}) {
            fs::copy_file(shipped / file, bare / file);
        }
        // Changes a copy and puts it in use, so the other settings stay as they were.
        platform::Settings settings = platform::settings();
        settings.installed_data = bare;
        platform::use_settings(settings);
    }

    // Null until start has run.
    const Element* main_form = nullptr;
};

TEST_F(MainScreen, TheSortOrderDecidesRowsAndRulerAndIsKept) {
    // A card with a company but no name. The company stands in for the name, so Zeta appears
    // twice; sorted by company, the second line is left blank.
    put_card("firm", "ORG:Zeta\r\nN:;;;;\r\n");
    start();
    EXPECT_THAT(texts(), StartsWith("|Berg Anna|Northwind|Chen Mei|Atelier 9|Nowak Łukasz|Zeta|Zeta|B|C|N|Z|"));
    tap("Menu", "Sort", "By first name");
    EXPECT_THAT(texts(), StartsWith("|Anna Berg|Northwind|Mei Chen|Atelier 9|Zeta|Zeta|Łukasz Nowak|A|M|Z|Ł|"));
    tap("Menu", "Sort", "By company");
    // The second start has to read the order back from what was kept. Nowak, who has no company,
    // is listed by his name, and Ł sorts after Z.
    start();
    EXPECT_THAT(texts(), StartsWith("|Atelier 9|Mei Chen|Northwind|Anna Berg|Zeta| |Łukasz Nowak|A|N|Z|Ł|"));
}

TEST_F(MainScreen, TheRulerShowsItsLetterAndJumpsThereOnRelease) {
    for (const char letter : std::string("DEFGHIJKLM")) put_card({letter}, std::string("N:") + letter + "son;X;;;\r\n");
    start();
    const Point letter = find("E");
    driver.press(letter);
    rest();
    EXPECT_TRUE(has("hint"));
    // While the finger is down only the hint appears; the list has not moved yet.
    EXPECT_THAT(texts(), StartsWith("|Berg Anna|"));
    driver.release(letter);
    rest();
    EXPECT_FALSE(has("hint"));
    // The row of Dson X may still be in view above the one jumped to.
    EXPECT_THAT(texts(), testing::ContainsRegex("^(\\|Dson X)?\\|Eson X\\|"));
}

// Compares two things for each label: the letter it shows and the letter the hint gives when its
// middle is touched. With 27 initials the small screen has to leave some out, and there the two
// could drift apart.
TEST_F(MainScreen, EachLetterOnTheRulerIsTheOneThatATouchOnItGives) {
    const std::u16string initials = u"ABCDEFGHIJKLMNOPQRSTUVWXYZÖ";
    for (std::size_t i = 0; i < initials.size(); ++i) {
        const std::string letter = platform::to_utf8(initials.substr(i, 1));
        put_card("c" + std::to_string(i), "N:" + letter + "son;X;;;\r\n");
    }
    // Takes only direct children of the named element. The root has no parent, hence the check for
    // null.
    const auto shown_below = [&](std::u16string_view parent) {
        std::vector<Sight> shown;
        for (const Sight& sight : sights()) {
            if (sight.element->parent() != nullptr && sight.element->parent()->id() == parent) shown.push_back(sight);
        }
        return shown;
    };
    start();
    // Twenty labels fit the first screen, and all the letters the second.
    for (const auto& [size, expected] :
         {std::pair{Point{240, 320}, "ABDEFHIJLMOPQSTUWXYÖ"}, {Point{240, 640}, "ABCDEFGHIJKLMNOPQRSTUVWXYZÖ"}}) {
        driver.resize(size);
        rest();
        const std::vector<Sight> labels = shown_below(u"ruler_table");
        std::string letters;
        std::string reached;
        for (const Sight& label : labels) {
            letters += label.text;
            // Of the two middle rows of an even label, the upper one.
            const int height = label.element->height();
            // With a height of 10 this is one row up, as -5 + 4 = -1; with 11 it is the centre
            // itself, as -5 + 5 = 0.
            const Point centre{label.centre.x, label.centre.y - height / 2 + (height - 1) / 2};
            driver.press(centre);
            rest();
            const std::vector<Sight> hint = shown_below(u"hint");
            // The question mark holds the place of a missing hint, so the letters after it still
            // line up with their labels.
            reached += hint.empty() ? "?" : hint.back().text;
            driver.release(centre);
            rest();
        }
        EXPECT_EQ(letters, expected);
        EXPECT_EQ(reached, letters);
    }
}

TEST_F(MainScreen, KeysAloneReachEveryTabAndACard) {
    start();
    // Each step goes on from where the one before ended. The repeated lines show that Right stops
    // at the last tab and Left at the first, without going round.
    for (const auto& [pressed, shown] : {std::pair{KeyCode::Right, "No favourites"},
                                         {KeyCode::Right, "No recent calls"},
                                         {KeyCode::Right, "No recent calls"},
                                         {KeyCode::Left, "No favourites"},
                                         {KeyCode::Left, "Chen Mei"},
                                         {KeyCode::Left, "Chen Mei"},
                                         {KeyCode::Down, "Chen Mei"},
                                         {KeyCode::Enter, "Edit"},
                                         {KeyCode::Backspace, "Chen Mei"},
                                         {KeyCode::SoftRight, "New contact"},
                                         {KeyCode::Backspace, "Chen Mei"}}) {
        key(pressed);
        // An ASSERT, as a wrong step would make all later ones meaningless.
        ASSERT_TRUE(has(shown)) << shown << " is not in " << texts();
    }
    EXPECT_FALSE(has("button0"));
}

TEST_F(MainScreen, LanguageAndSkinSwitchAtOnceAndAreKept) {
    // One pixel of the page stands for the skin.
    const auto page_colour = [&] { return driver.grab().row(200)[100]; };
    start();
    const Pixel light = page_colour();
    tap("Menu", "Skin", "Dark");
    const Pixel dark = page_colour();
    EXPECT_LT(dark, light);

    type(u"ch");
    // The filter "ch" hides Berg Anna. That her row can be tapped shows that the list is whole
    // again after the change of language.
    tap("Menu", "Language", "russian", "Berg Anna");
    EXPECT_TRUE(has("Назад"));
    start();
    EXPECT_TRUE(has("Контакты"));
    EXPECT_EQ(page_colour(), dark);
}

TEST_F(MainScreen, TheDevelopersCommandsComeWithTheLog) {
    start();
    tap("Menu");
    EXPECT_EQ(texts(), "|Menu|Help|Minimize|Exit|New contact|Sort|Language|Skin|Cancel|");
    tap("Help");
    EXPECT_THAT(next_opened(), testing::EndsWith("/help/english.html]"));

    enable_log();
    // From here on the log is on, and the driver is used without tap for the reason given in
    // TheMainMenuOffersWhatTheDeviceHas.
    driver.tap(find("Menu"));
    driver.settle();
    driver.tap(find("Add 100 test contacts"));
    // The three contacts of the scenario and the hundred new ones.
    EXPECT_TRUE(driver.run_until([] { return contacts::Document::instance()->sorted().size() == 103; }));
    driver.tap(find("Menu"));
    driver.settle();
    driver.tap(find("Delete ALL contacts"));
    EXPECT_TRUE(driver.run_until([&] { return has("No contacts found"); }));
    // The files have to be gone too, not just the rows.
    EXPECT_TRUE(std::filesystem::is_empty(home.contacts()));
}

TEST_F(MainScreen, MinimizeHidesAndExitEndsTheProgram) {
    start();
    tap("Menu");
    driver.tap(find("Minimize"));
    EXPECT_TRUE(driver.run_until([&] { return driver.is_minimized(); }));
    driver.activate();
    rest();
    EXPECT_FALSE(driver.is_minimized());
    tap("Menu");
    driver.tap(find("Exit"));
    // After the tap on Exit the program's loop has to come back, with 0 as its exit code.
    EXPECT_EQ(program->run(), 0);
}

TEST_F(MainScreen, ASecondStartBringsItsCommand) {
    // The order matters. The first "contacts" brings the tab to the front; the second finds it
    // there and opens the dial pad with its empty field. The number 070 555 01 23 finds Anna,
    // whose card has it as +46705550123. An "open:" without a number, even after another word,
    // leads to a card being edited.
    const std::pair<const char*, const char*> commands[] = {
        {"recents", "|No recent calls|"},
        {"favorites", "|No favourites|"},
        {"contacts", "|Berg Anna|"},
        {"contacts", "|Name or number|"},
        {"open:070 555 01 23", "|anna@example.org|"},
        {"open:12345", "|Save this number|Create new contact|Add to a contact|"},
        {"now open:", "|Add field|"},
    };
    start();
    for (const auto& [arguments, shown] : commands) {
        start_again(arguments);
        ASSERT_TRUE(comes(shown)) << arguments;
    }
    tap("Done", "Back");
    EXPECT_TRUE(has("Chen Mei"));
}

TEST_F(MainScreen, ANewContactsCardShowsTheNumberAsItWasStored) {
    // The control character between 555 and 123 is not stored, and the card has to show what the
    // file holds.
    start(u"open:555\a123");
    tap("Create new contact", "Mobile");
    EXPECT_THAT(new_card(), HasSubstr(":555123\r\n"));
    EXPECT_TRUE(has("555123"));
}

TEST_F(MainScreen, ANewContactsCardClosesWhenItsFileGoesBeforeAnyNoticeHasCome) {
    start();
    tap("Menu");
    // The driver's tap does not wait for things to settle, so the folder goes before the program
    // can hear of any change in it.
    driver.tap(find("New contact"));
    std::filesystem::remove_all(home.contacts());
    EXPECT_TRUE(comes("No contacts"));
}

TEST_F(MainScreen, TheMainMenuOffersWhatTheDeviceHas) {
    start();
    tap("Menu");
    EXPECT_EQ(menu(), "Menu|4Buttons:Help Minimize Exit|New contact|Sort|Language|Skin|Red:Cancel|");

    // With the log on, frames take long enough to slip past a check for missed repaints.
    enable_log();
    start();
    driver.tap(find("Menu"));
    driver.settle();
    EXPECT_EQ(menu(),
              "Menu|4Buttons:Help Minimize Exit|New contact|Add 100 test contacts|Match calls to contacts|"
              "Delete ALL contacts|Sort|Language|Skin|Red:Cancel|");

    // With a single language and a single skin there is nothing to choose, and both rows go. The
    // log is still on, so its three commands stay.
    install_one_language_and_skin();
    start();
    driver.tap(find("Menu"));
    driver.settle();
    EXPECT_EQ(menu(),
              "Menu|4Buttons:Help Minimize Exit|New contact|Add 100 test contacts|Match calls to contacts|"
              "Delete ALL contacts|Sort|Red:Cancel|");
}

TEST_F(MainScreen, EachMenuChecksWhatIsInForce) {
    start();
    for (const auto& [chosen, shown] :
         {std::pair{"By first name", "Sort|By first name ✓|By last name|By company|Red:Cancel|"},
          {"By company", "Sort|By first name|By last name|By company ✓|Red:Cancel|"},
          {"By last name", "Sort|By first name|By last name ✓|By company|Red:Cancel|"}}) {
        // Each choice differs from the one in force before it, By last name being the order at the
        // start. The menu is opened a second time because choosing closes it.
        tap("Menu", "Sort", chosen, "Menu", "Sort");
        EXPECT_EQ(menu(), shown) << chosen;
        tap("Cancel");
    }
    tap("Menu", "Skin");
    EXPECT_EQ(menu(), "Skin|Dark|Light ✓|Red:Cancel|");
    tap("Dark", "Menu", "Skin");
    EXPECT_EQ(menu(), "Skin|Dark ✓|Light|Red:Cancel|");
    tap("Cancel", "Menu", "Language");
    EXPECT_EQ(menu(), "Language|english ✓|russian|Red:Cancel|");
}

TEST_F(MainScreen, ACallsMenuOffersWhatItsNumberAllows) {
    add_call("+46705550123", platform::CallDirection::Incoming, 5min);
    add_call("+15550199", platform::CallDirection::Incoming, 10min);
    start(u"recents");
    EXPECT_EQ(menu_of_call("Anna Berg"), "Recent call|Open contact|Send message|Red:Cancel|");
    EXPECT_EQ(menu_of_call("+15550199"), "Unknown number|Create new contact|Add to a contact|Send message|Red:Cancel|");

    // These are all the contacts there are. With none left, the call's menu no longer offers to
    // add the number to one.
    for (const char* uid : {"anna", "mei", "lukasz"}) fs::remove(card_file(uid));
    // The call's row shows the bare number from the first removal on; the menu depends on the other two.
    ASSERT_TRUE(driver.run_until([] { return contacts::Document::instance()->sorted().empty(); }));
    ASSERT_TRUE(comes("|+46705550123|"));
    EXPECT_EQ(menu_of_call("+46705550123"), "Unknown number|Create new contact|Send message|Red:Cancel|");

    start_again("open:12345");
    ASSERT_TRUE(comes("Save this number"));
    // The menu for a number from outside offers to add it to a contact even when there is none.
    EXPECT_EQ(menu(), "Save this number|Create new contact|Add to a contact|");
}

TEST_F(MainScreen, TheMenuButtonIsLitInsteadOfTheTabWhileTheMainMenuIsOpen) {
    start();
    EXPECT_EQ(tab_frames(), "1000");
    tap("Favourites", "Menu");
    EXPECT_EQ(tab_frames(), "0001");
    tap("Cancel");
    EXPECT_EQ(tab_frames(), "0100");

    tap("Menu");
    key(KeyCode::Backspace);
    EXPECT_EQ(tab_frames(), "0100");
    tap("Menu", "Sort");
    // The submenu is open, as By company shows, but only the main menu lights the button; the tab
    // is lit again.
    EXPECT_EQ(tab_frames(), "0100");
    EXPECT_TRUE(has("By company"));
}

TEST_F(MainScreen, TheContactsTabClearsTheFilterAndWhatWasTyped) {
    start();
    type(u"23");
    EXPECT_THAT(texts(), StartsWith("|Berg Anna|Northwind|"));
    EXPECT_FALSE(has("Chen Mei"));
    tap("Contacts");
    EXPECT_THAT(texts(), StartsWith("|Berg Anna|Northwind|Chen Mei|"));
    // The field must read 2 and not 232, so the tap on the tab emptied the field as well as the
    // list's filter.
    tap("button2");
    EXPECT_THAT(texts(), StartsWith("|Berg Anna|Northwind|Chen Mei|Atelier 9|2|"));

    tap("Favourites");
    // Typing on the favourites tab leads to the contacts tab's dial pad.
    type(u"2");
    tap("Contacts");
    EXPECT_THAT(texts(), StartsWith("|Berg Anna|Northwind|Chen Mei|"));
    EXPECT_TRUE(has("Name or number"));
}

TEST_F(MainScreen, MissedCallsStayInViewThroughAReloadUntilTheyAreSeen) {
    start();
    add_call("+15550199", platform::CallDirection::Missed, 2min);
    add_call("+15550199", platform::CallDirection::Missed, 1min);
    start();
    // The calls came after the first start, so this start finds two unseen ones. Count and frame
    // then have to outlast the reloads for skin and language.
    EXPECT_THAT(texts(), HasSubstr("|Recent|2|"));
    EXPECT_EQ(tab_frames(), "1020");
    tap("Menu", "Skin", "Dark");
    EXPECT_THAT(texts(), HasSubstr("|Recent|2|"));
    EXPECT_EQ(tab_frames(), "1020");
    tap("Menu", "Language", "russian");
    EXPECT_THAT(texts(), HasSubstr("|Недавние|2|"));
    EXPECT_EQ(tab_frames(), "1020");

    // By id, as the labels are now Russian. Opening the tab counts as seeing the calls.
    tap("button_recents");
    EXPECT_EQ(tab_frames(), "0010");
    EXPECT_EQ(contacts::missed_call_count(), 0);
    tap("button_favorits");
    // Recent goes back to frame 0 and not to 2, as nothing is unseen any more.
    EXPECT_EQ(tab_frames(), "0100");
    EXPECT_FALSE(has("recent_count"));
}

TEST_F(MainScreen, OnlyACommandThatOpensACardClosesWhatIsAboveTheTabs) {
    start();
    start_again("open:070 555 01 23");
    ASSERT_TRUE(comes("anna@example.org"));
    start_again("favorites");
    // The card stays on top, so there is no new text to wait for; the change of tab shows only
    // after Back.
    rest();
    EXPECT_TRUE(has("anna@example.org"));
    tap("Back");
    EXPECT_TRUE(has("No favourites"));
    EXPECT_EQ(tab_frames(), "0100");

    start_again("open:12345");
    ASSERT_TRUE(comes("Save this number"));
    // This command does open a card, so the menu for 12345 closes first and Back leads straight to
    // the tabs.
    start_again("open:070 555 01 23");
    ASSERT_TRUE(comes("anna@example.org"));
    tap("Back");
    EXPECT_TRUE(has("No favourites"));
}

TEST_F(MainScreen, NewContactOpensAnEmptyCardToEdit) {
    start();
    tap("Menu", "New contact");
    EXPECT_TRUE(has("Add field"));
    // The card's file is there as soon as the card opens, before anything is typed.
    EXPECT_THAT(new_card(), HasSubstr("BEGIN:VCARD"));
}

} // namespace
} // namespace kivrel::test
