/*
 * Checks that the log follows a registry value while the program runs, that threads can write
 * during a switch, and that a fatal error is reported either way. The tests flip the value by
 * rewriting the registry file, write through `get_log()`, and compare the log file's content.
 */
#include "utility/log.h"

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

#include "platform/system/files.h"
#include "support/scratch_home.h"
#include "support/wait.h"

namespace kivrel {
namespace {

struct Log : testing::Test {
    // Replaces the whole file, so `Log` is the only value left in the registry.
    void edit_switch(const std::string& value) const {
        platform::replace_file(home.home() / "registry.ini",
                               "[HKEY_CURRENT_USER]\nSoftware\\Brenmar\\Log=" + value + "\n");
    }

    // Must stay declared before `file`, whose initialiser uses it.
    test::ScratchHome home;
    const std::filesystem::path file = home.home() / "Temp/Quillbook.exe.txt";
};

TEST_F(Log, FollowsItsSwitchAndStartsEmptyEachTime) {
    get_log() << "unheard";
    EXPECT_FALSE(is_log_enabled());
    EXPECT_FALSE(std::filesystem::exists(file));

    edit_switch("dword:7");
    // A nonzero number other than 1 also turns the log on. Narrow text is widened as Latin-1, a
    // double gets six decimals, and a pair is written as two numbers with a blank between.
    get_log() << u"я" << "\xE9" << -7 << " " << 0.5 << " " << std::pair(3, 4);
    // A text value counts as off, even when it reads "1".
    edit_switch("sz:1");
    get_log() << "unheard";
    EXPECT_EQ(test::read_file(file), test::utf16_file(u"яé-7 0.500000 3 4"));

    edit_switch("dword:1");
    get_log() << "again";
    EXPECT_EQ(test::read_file(file), test::utf16_file(u"again"));
}

TEST_F(Log, CanBeSwitchedWhileTwoThreadsWrite) {
    const auto chatter = [](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            get_log() << "one"
                      << "two";
            std::this_thread::yield();
        }
    };
    // The destructors request a stop and join, so both threads end even when an ASSERT leaves the
    // test early.
    const std::jthread first(chatter), second(chatter);
    for (int round = 0; round < 10; ++round) {
        edit_switch("dword:1");
        ASSERT_TRUE(test::eventually([] { return is_log_enabled() && test::read_log().size() > 20; }));
        edit_switch("dword:00");
        ASSERT_TRUE(test::eventually([] { return !is_log_enabled(); }));
        // The words of the two threads may mix in any order, but no word may be torn or lose a
        // letter.
        EXPECT_THAT(test::read_log(), testing::MatchesRegex("(one|two)+"));
    }
}

TEST_F(Log, AFatalErrorIsHeardWithTheLogOffOrOn) {
    // The call exits the process, so EXPECT_EXIT runs it in a child and matches what that child
    // wrote to standard error.
    EXPECT_EXIT(gluck(u"here", u"broken"), testing::ExitedWithCode(1), "Gluck: broken @ here\n");
    edit_switch("dword:1");
    EXPECT_EXIT(gluck(u"here", u"broken"), testing::ExitedWithCode(1), "Gluck");
    EXPECT_EQ(test::read_log(), "Gluck: broken @ here\n");
}

} // namespace
} // namespace kivrel
