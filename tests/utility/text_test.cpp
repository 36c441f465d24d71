/*
 * Checks the text helpers and the number parsers on plain values, with no files or environment
 * involved. `parse_int` differs from the others in that it also moves the caller's view forward.
 */
#include "utility/text.h"

#include <gtest/gtest.h>

#include <limits>

#include "utility/numbers.h"

namespace kivrel {
namespace {

TEST(Text, NarrowTextIsLatin1) {
    EXPECT_EQ(to_wide("a\xE9\xFF"), u"aéÿ");
    EXPECT_EQ(to_ansi(u"aéÿ"), "a\xE9\xFF");
    // A character outside Latin-1 makes the whole conversion fail; nothing is put in its place.
    EXPECT_EQ(to_ansi(u"я"), std::nullopt);
}

TEST(Text, LetterCaseKeepsTheLength) {
    EXPECT_EQ(to_lower(u"ÉЯ😀A"), u"éя😀a");
    // The capital form of ß would be two letters, so it stays as it is to keep the length.
    EXPECT_EQ(to_upper(u"éяß"), u"ÉЯß");
}

TEST(Text, ReplacingNeverLooksAtItsOwnWork) {
    // The replacement contains the pattern, so a search that went back over its own output would
    // never end.
    EXPECT_EQ(replace_all(u"a%x%b%x%", u"%x%", u"%x%%x%"), u"a%x%%x%b%x%%x%");
    EXPECT_EQ(replace_all(u"ab", u"", u"x"), u"ab");
}

TEST(Text, SlashesTurnAndUnwantedUnitsGo) {
    EXPECT_EQ(to_forward_slashes(uR"(a\b\\c/)"), u"a/b//c/");
    EXPECT_EQ(remove_chars(u"\"a\r\nb\"\r", u"\r\""), u"a\nb");
}

TEST(Text, APrefixEndsOnAWholeCharacter) {
    // One unit would cut the emoji's surrogate pair in half, so the prefix grows to two units and
    // may exceed the requested length by one.
    EXPECT_EQ(whole_prefix(u"😀a", 1), u"😀");
    EXPECT_EQ(whole_prefix(u"😀a", 2), u"😀");
    EXPECT_EQ(whole_prefix(u"a", 5), u"a");
}

TEST(Numbers, IntegersIgnoreWhatFollowsAndWrap) {
    // 4294967297 is 2^32 + 1 and wraps to 1. A digit must follow the sign directly, so "- 1" gives
    // nothing.
    const std::pair<const char16_t*, std::optional<int>> cases[] = {
        {u"  +7", 7},       {u"12abc", 12}, {u"-2147483648", std::numeric_limits<int>::min()},
        {u"4294967297", 1}, {u"", {}},      {u"-", {}},
        {u"+-1", {}},       {u"- 1", {}},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(to_int(text), value) << *to_ansi(text);
}

TEST(Numbers, DecimalsNeedADigitAndAWholeExponent) {
    // Blanks may stand between the E and its sign, so "1E +1x" is 10. An E without digits spoils
    // the whole number, where other trailing text is ignored.
    const std::pair<const char16_t*, std::optional<double>> cases[] = {
        {u".5", 0.5},      {u"5.", 5},
        {u"-2.5e2", -250}, {u"1E +1x", 10},
        {u"e5", {}},       {u"1e", {}},
        {u".", {}},        {u"3.25", 3.0 + 2 * 0.1 + 5 * (0.1 * 0.1)}, // the scale of each digit is made by multiplying
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(to_double(text), value) << *to_ansi(text);
}

TEST(Numbers, ParsingConsumesOnlyOnSuccess) {
    std::u16string_view text = u" 12 x";
    EXPECT_EQ(parse_int(text), 12);
    // The failed call leaves even the leading blank in place.
    EXPECT_EQ(parse_int(text), std::nullopt);
    EXPECT_EQ(text, u" x");
}

} // namespace
} // namespace kivrel
