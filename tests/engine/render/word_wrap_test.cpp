#include "engine/render/word_wrap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kivrel {
namespace {

/// A unit's width in the font that every test but one uses: one pixel a unit.
int one_pixel(char16_t) {
    return 1;
}

/// A font whose characters differ in width, so that counting them and measuring them give different lines. A
/// character of two units has its width on the first, as the platform measures it.
int proportional(char16_t unit) {
    switch (unit) {
    case u'i':
    case u' ': return 2;
    case u'm': return 6;
    case u'\u0301': return 0; // a combining accent
    default: return 0xDC00 <= unit && unit <= 0xDFFF ? 0 : 4;
    }
}

/// The lines with a bar between them.
std::u16string wrapped(std::u16string_view text, int max_width, int indent = 0, int (*width_of)(char16_t) = one_pixel) {
    std::vector<int> extents;
    int extent = 0;
    for (const char16_t unit : text) extents.push_back(extent += width_of(unit));
    std::u16string joined;
    for (const Line line : wrap_lines(text, max_width, extents, indent)) {
        joined.append(u"|").append(text.substr(line.start, line.length));
    }
    return joined.substr(1);
}

struct WrapCase {
    std::u16string_view text;
    int max_width;
    int indent;
    std::u16string_view expected;
};

TEST(WordWrap, BreaksAtLineFeedsThenBetweenWordsThenInsideThem) {
    const WrapCase cases[] = {
        {u"", 5, 0, u""},
        {u"abc def", 7, 0, u"abc def"},
        {u"abc def", 5, 0, u"abc|def"},
        {u"abc def", 3, 0, u"abc|def"},
        {u"ab  cde", 5, 0, u"ab |cde"},
        {u"ab\u200Bcd\tef", 3, 0, u"ab|cd|ef"},
        {u"abcdefgh", 3, 0, u"abc|def|gh"},
        {u"a bcdefg h", 4, 0, u"a bc|defg|h"},
        {u"ab", 0, 0, u"a|b"},
        {u"a\n\nb\n", 5, 0, u"a||b|"},
        {u"abc de", 5, 4, u"|abc|de"},
        {u"a bc d", 5, 3, u"a|bc d"},
        {u"abcdefg", 5, 4, u"a|bcdef|g"},
        {u"ab😀😀", 3, 0, u"ab|😀|😀"},
        {u"😀😀", 1, 0, u"😀|😀"},
    };
    for (const auto& [text, max_width, indent, expected] : cases) EXPECT_EQ(wrapped(text, max_width, indent), expected);
}

TEST(WordWrap, MeasuresEachCharacterRatherThanCountingThem) {
    const WrapCase cases[] = {
        {u"mm ii", 10, 0, u"m|m|ii"},
        {u"iiiii mm", 12, 0, u"iiiii|mm"},
        {u"iiiii mm", 11, 0, u"iiiii| m|m"},
        {u"mm ii", 10, 6, u"|m|m|ii"},
        {u"i mm", 16, 0, u"i mm"},
        {u"i mm", 16, 4, u"i|mm"},
        {u"e\u0301e\u0301 e\u0301", 8, 0, u"e\u0301e\u0301|e\u0301"},
        {u"i😀😀", 9, 0, u"i😀|😀"},
    };
    for (const auto& [text, max_width, indent, expected] : cases) {
        EXPECT_EQ(wrapped(text, max_width, indent, proportional), expected);
    }
}

TEST(WordWrap, CutsAnEnormousWordIntoFullLines) {
    EXPECT_EQ(wrapped(std::u16string(300'000, u'x'), 2).size(), 300'000 + 149'999);
}

} // namespace
} // namespace kivrel
