/*
 * Checks how the program starts: the splash, commands that arrive during it, closing early, and
 * starts that must fail or fall back to another skin. Bad skins are made from the installed ones
 * by spoiling an id, then laid over them in the scratch home before launch(). launch() leaves the
 * splash up, so a test can act during it, and finish_starting() completes the start. A failed
 * start goes through expect_failure(), which compares the box, standard error and the exit code.
 */
#include "engine/widgets/multi_element.h"
#include "platform/system/encoding.h"
#include "platform/system/settings.h"
#include "scenario.h"
#include "utility/registry.h"

namespace kivrel::test {
namespace {

namespace fs = std::filesystem;

constexpr const char16_t* kSettings = uR"(HKEY_CURRENT_USER\Software\Brenmar\Quillbook)";

struct Start : Scenario {
    /// Lays a file over the installed one, or beside it.
    void add_skin(const std::string& name, const std::string& bytes) const {
        write_file(home.program_folder() / "skins/bin" / (name + ".skin"), bytes);
    }

    /// A shipped skin in which one id is misspelt.
    static std::string skin_without(const std::string& name, std::u16string_view id) {
        std::string skin = read_file(platform::settings().installed_data / "skins/bin" / (name + ".skin"));
        // The closing zero keeps an id from matching the beginning of a longer one. The first two
        // bytes of utf16_file's result are not part of the text and are cut off.
        const std::string text = utf16_file(std::u16string(id) + u'\0').substr(2);
        // Four bytes from the end lies the low byte of the last letter, before the two bytes of
        // the zero. For "frames" that is byte 10 of 14, and the id becomes "framet". The file
        // keeps its length, and the search can go on from the same place because the text there no
        // longer matches.
        for (auto at = skin.find(text); at != skin.npos; at = skin.find(text, at)) ++skin[at + text.size() - 4];
        return skin;
    }

    /// The start fails with one box, which tells `notice` and has one button that reads `button`.
    void expect_failure(const std::string& notice, std::u16string_view button = u"OK") {
        // The list of dialogs grows over a whole test, and one test fails a start twice, so new
        // boxes are counted from here.
        const std::size_t seen_before = driver.dialogs_seen().size();
        std::vector<std::u16string> buttons;
        driver.on_next_dialog([&](Dialog& dialog) { buttons = dialog.buttons(); });
        testing::internal::CaptureStderr();
        launch();
        driver.run_until(
            [&] { return driver.dialogs_seen().size() > seen_before && !Application::instance()->top_screen(); });
        EXPECT_EQ(program->run(), 1);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(notice));
        ASSERT_EQ(driver.dialogs_seen().size(), seen_before + 1);
        EXPECT_THAT(platform::to_utf8(driver.dialogs_seen().back()), HasSubstr(notice));
        EXPECT_THAT(buttons, testing::ElementsAre(button));
    }
};

TEST_F(Start, WhatArrivesDuringTheSplashIsActedOnAfterTheCommandLine) {
    enable_log();
    launch(u"recents");
    start_again("favorites");
    finish_starting();
    EXPECT_TRUE(driver.run_until([&] { return has("No favourites"); }));
    EXPECT_THAT(read_log(), testing::ContainsRegex(" start: 3\n.* start: 6\n.* start: run: 5\n.* WinMain 10\n"));
}

TEST_F(Start, TheSplashStepsItsDotsEveryQuarterSecond) {
    using namespace std::chrono_literals;
    launch();
    const auto splash_frame = [] {
        const auto* splash = dynamic_cast<const contacts::Splash*>(Application::instance()->top_screen());
        return splash ? dynamic_cast<const MultiElement&>(*splash->find_child(u"frames")).current() : -1;
    };
    // The checks fall at 200, 300 and 480 ms, on both sides of the step at 250 and just short of
    // the one at 500. A result of -1 would mean that the splash had already gone.
    driver.run_for(200ms);
    EXPECT_EQ(splash_frame(), 0);
    driver.run_for(100ms);
    EXPECT_EQ(splash_frame(), 1);
    driver.run_for(180ms);
    EXPECT_EQ(splash_frame(), 1);
    finish_starting();
    EXPECT_TRUE(has("Berg Anna"));
}

TEST_F(Start, ClosingDuringTheSplashEndsInOrder) {
    // The first close comes before the dots have moved, the second after the step at 500 ms. The
    // clock then jumps a second, so a quarter-second step is overdue when run() is called.
    for (const auto shown_for : {platform::Milliseconds(10), platform::Milliseconds(510)}) {
        launch();
        driver.frame(shown_for);
        driver.close();
        clock.advance(std::chrono::seconds(1));
        EXPECT_EQ(program->run(), 0);
    }
}

TEST_F(Start, FailsWithoutALanguage) {
    platform::Settings bare = platform::settings();
    bare.installed_data = home.root() / "nothing";
    platform::use_settings(bare);
    expect_failure("No languages, please reinstall");
}

TEST_F(Start, FailsWithoutAFitSplashSkin) {
    add_skin("splash", skin_without("splash", u"frames"));
    expect_failure("No usable skin");
}

TEST_F(Start, FailsWithoutAMainSkin) {
    // Both skins have to be spoilt, since a bad dark one alone does not stop the start, as the
    // last test shows.
    add_skin("default", "damaged");
    add_skin("dark", skin_without("dark", u"button_hash"));
    expect_failure("No usable skin");
}

TEST_F(Start, AFailedStartIsToldInTheChosenLanguage) {
    reg_set_string(kSettings, u"Language", u"russian");
    add_skin("splash", skin_without("splash", u"frames"));
    expect_failure("Не найдено ни одной рабочей темы", u"ОК");

    // With the spoilt copy gone the installed splash serves again, so this second failure comes
    // from the main skins.
    fs::remove(home.program_folder() / "skins/bin/splash.skin");
    add_skin("default", "damaged");
    add_skin("dark", skin_without("dark", u"button_hash"));
    expect_failure("Не найдено ни одной рабочей темы", u"ОК");
}

TEST_F(Start, ASkinThatLacksAnythingIsPassedOverAndCannotBeChosen) {
    for (const auto* id :
         {u"ContactFieldButtons", u"confirm_remove", u"firstlast", u"MenuElementRed", u"ruler_table"}) {
        // The spoilt skin is also the chosen one, so reaching the contact list shows that another
        // took its place, and the log must name the id that was missing.
        add_skin("dark", skin_without("dark", id));
        reg_set_string(kSettings, u"Skin", u"dark");
        enable_log();
        start();
        EXPECT_TRUE(has("Berg Anna"));
        EXPECT_THAT(read_log(), HasSubstr(platform::to_utf8(id)));
    }
    reg_set_dword(uR"(HKEY_CURRENT_USER\Software\Brenmar)", u"Log", 0);
    reg_set_string(kSettings, u"Skin", u"default");
    start();
    // The dark skin still lacks the last id of the loop. Tapping it must lead back to the contact
    // list and leave the stored choice alone.
    tap("Menu", "Skin", "Dark", "Berg Anna");
    EXPECT_EQ(reg_get_string(kSettings, u"Skin"), u"default");
}

} // namespace
} // namespace kivrel::test
