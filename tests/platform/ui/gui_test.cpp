#include "platform/ui/gui.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace kivrel::platform {
namespace {

TEST(GuiTest, WithoutADisplayTheProgramEndsWithOneLine) {
    GTEST_FLAG_SET(death_test_style, "threadsafe"); // a fresh process, which has no Gui yet
    const auto start = [] {
        unsetenv("DISPLAY");
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        const Gui gui;
    };
    EXPECT_EXIT(start(), testing::ExitedWithCode(1), "^quillbook: cannot open a display[^\n]*\n$");
}

} // namespace
} // namespace kivrel::platform
