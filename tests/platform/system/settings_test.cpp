/*
 * Checks how environment variables become settings, and that values which make no sense end the
 * program with exit code 1 and one line naming the variable.
 */
#include "platform/system/settings.h"

#include <gtest/gtest.h>

#include "support/scratch_home.h"

namespace kivrel::platform {
namespace {

TEST(Settings, ComeFromTheEnvironment) {
    test::ScratchHome home;
    // An empty value counts as unset, so the home falls back to data/quillbook below the scratch
    // root.
    home.set_variable("QUILLBOOK_HOME", "");
    home.set_variable("QUILLBOOK_SCREEN", "640x480@192");
    EXPECT_EQ(settings().contacts, home.root() / "data/quillbook/contacts");
    // The folder exists by now because settings() above has made it.
    const auto made = std::filesystem::status(home.root() / "data/quillbook").permissions();
    EXPECT_EQ(made & std::filesystem::perms::all, std::filesystem::perms::owner_all); // it will hold an address book
    EXPECT_EQ(settings().call_log, home.call_log());
    EXPECT_EQ(settings().screen->width, 640);
    EXPECT_EQ(settings().screen->dpi, 192);
}

TEST(Settings, NonsenseEndsTheProgramWithOneLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"QUILLBOOK_SCREEN", "big"},          {"QUILLBOOK_SCREEN", "240x320@192"}, {"QUILLBOOK_SCREEN", "99999x480@96"},
        {"QUILLBOOK_HOME", "/dev/null/home"}, {"QUILLBOOK_DEVICE", "tablet"},
    };
    test::ScratchHome home;
    for (const auto& [name, value] : cases) {
        // EXPECT_EXIT runs the statement in a child process, so a bad value is gone before the
        // next case. The pattern allows a single line break, at the very end.
        EXPECT_EXIT(home.set_variable(name, value), testing::ExitedWithCode(1),
                    "^quillbook: [^\n]*" + name + "[^\n]*\n$");
    }
}

} // namespace
} // namespace kivrel::platform
