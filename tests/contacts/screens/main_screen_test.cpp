#include "scenario.h"
#include "utility/log.h"

namespace kivrel::test {
namespace {

using testing::StartsWith;
using MainScreen = Scenario;

TEST_F(MainScreen, TheSortOrderDecidesRowsAndRulerAndIsKept) {
    put_card("firm", "ORG:Zeta\r\nN:;;;;\r\n");
    start();
    EXPECT_THAT(texts(), StartsWith("|Berg Anna|Northwind|Chen Mei|Atelier 9|Nowak Łukasz|Zeta|Zeta|B|C|N|Z|"));
    tap("Menu", "Sort", "By first name");
    EXPECT_THAT(texts(), StartsWith("|Anna Berg|Northwind|Mei Chen|Atelier 9|Zeta|Zeta|Łukasz Nowak|A|M|Z|Ł|"));
    tap("Menu", "Sort", "By company");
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
    EXPECT_THAT(texts(), StartsWith("|Berg Anna|"));
    driver.release(letter);
    rest();
    EXPECT_FALSE(has("hint"));
    EXPECT_THAT(texts(), testing::ContainsRegex("^(\\|Dson X)?\\|Eson X\\|"));
}

TEST_F(MainScreen, KeysAloneReachEveryTabAndACard) {
    start();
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
        ASSERT_TRUE(has(shown)) << shown << " is not in " << texts();
    }
    EXPECT_FALSE(has("button0"));
}

TEST_F(MainScreen, LanguageAndSkinSwitchAtOnceAndAreKept) {
    const auto page_colour = [&] { return driver.grab().row(200)[100]; };
    start();
    const Pixel light = page_colour();
    tap("Menu", "Skin", "Dark");
    const Pixel dark = page_colour();
    EXPECT_LT(dark, light);

    type(u"ch");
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
    EXPECT_THAT(last_opened(), testing::EndsWith("/help/english.html]"));

    enable_log();
    driver.tap(find("Menu"));
    driver.settle();
    driver.tap(find("Delete ALL contacts"));
    EXPECT_TRUE(driver.run_until([&] { return has("No contacts found"); }));
    EXPECT_TRUE(std::filesystem::is_empty(home.contacts()));
}

TEST_F(MainScreen, ExitEndsTheProgram) {
    start();
    tap("Menu");
    driver.tap(find("Exit"));
    EXPECT_EQ(program->run(), 0);
}

TEST_F(MainScreen, ASecondStartBringsItsCommand) {
    const std::pair<const char*, const char*> commands[] = {
        {"recents", "|No recent calls|"},
        {"favorites", "|No favourites|"},
        {"contacts", "|Berg Anna|"},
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
    start(u"open:555\a123");
    tap("Create new contact", "Mobile");
    EXPECT_THAT(new_card(), HasSubstr(":555123\r\n"));
    EXPECT_TRUE(has("555123"));
}

TEST_F(MainScreen, ANewContactsCardClosesWhenItsFileGoesBeforeAnyNoticeHasCome) {
    start();
    tap("Menu");
    driver.tap(find("New contact"));
    std::filesystem::remove_all(home.contacts());
    EXPECT_TRUE(comes("No contacts"));
}

} // namespace
} // namespace kivrel::test
