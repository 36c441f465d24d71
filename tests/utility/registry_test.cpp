/*
 * Checks that registry values keep their type and that paths under an unknown root are refused for
 * both writing and reading. Each test has a ScratchHome of its own, whose registry.ini holds the
 * values.
 */
#include "utility/registry.h"

#include <gtest/gtest.h>

#include "support/scratch_home.h"

namespace kivrel {
namespace {

constexpr std::u16string_view kKey = uR"(HKEY_CURRENT_USER\Software\Brenmar)";

TEST(Registry, ATextEndsAtItsFirstNulAndAValueKeepsItsType) {
    const test::ScratchHome home;
    // The explicit length of 9 carries the NUL and "blue" into the call; without it the string
    // would already end at "dark".
    ASSERT_TRUE(reg_set_string(kKey, u"Skin", std::u16string(u"dark\0blue", 9)));
    EXPECT_EQ(reg_get_string(kKey, u"Skin"), u"dark");
    EXPECT_EQ(reg_get_dword(kKey, u"Skin"), std::nullopt);

    ASSERT_TRUE(reg_set_dword(kKey, u"Log", 1));
    EXPECT_EQ(reg_get_string(kKey, u"Log"), std::nullopt);
}

TEST(Registry, KnowsOnlyItsFourRootsAsTheyAreSpelt) {
    const test::ScratchHome home;
    for (const auto* path : {uR"(HKEY_CURRENT_CONFIG\Software)", uR"(hkey_current_user\Software)", u"HKEY_USERS"}) {
        EXPECT_FALSE(reg_set_dword(path, u"Log", 1));
        EXPECT_EQ(reg_get_dword(path, u"Log"), std::nullopt);
    }
    // A refused write must not even create the file.
    EXPECT_FALSE(std::filesystem::exists(home.home() / "registry.ini"));
}

} // namespace
} // namespace kivrel
