/*
 * Checks that key codes and their names convert into each other, at the ends of several runs of
 * codes and at single ones, and that what is no key gives an empty name or KeyCode::None.
 */
#include "engine/scene/input.h"

#include <gtest/gtest.h>

namespace kivrel {
namespace {

TEST(KeyCodes, NamesAndCodesLeadToEachOther) {
    const std::pair<int, std::u16string_view> keys[]{
        {0, u"None"}, {9, u"Enter"}, {16, u"PageDown"}, {19, u"ContextMenu"}, {20, u"A"},         {45, u"Z"},
        {46, u"0"},   {55, u"9"},    {57, u"#"},        {58, u"CALL_MAKE"},   {61, u"SOFT_LEFT"}, {64, u"VOLUME_DOWN"},
    };
    for (const auto& [code, name] : keys) {
        EXPECT_EQ(key_code_name(KeyCode{code}), name) << code;
        EXPECT_EQ(parse_key_code(name), KeyCode{code}) << code;
    }
    EXPECT_EQ(parse_key_code(u"SOFT_LEFT"), KeyCode::SoftLeft);
}

TEST(KeyCodes, WhatIsNoKeyHasNoNameAndNoCode) {
    EXPECT_FALSE(key_code_name(KeyCode{65}));
    EXPECT_FALSE(key_code_name(KeyCode{-1}));
    // Names are matched with their case, so the lower-case spelling finds nothing.
    EXPECT_EQ(parse_key_code(u"soft_left"), KeyCode::None);
}

} // namespace
} // namespace kivrel
