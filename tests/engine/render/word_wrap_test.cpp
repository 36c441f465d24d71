#include "engine/render/word_wrap.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>

namespace kivrel {
namespace {

/// The lines with a bar between them, when every unit is one pixel wide.
std::u16string wrapped(std::u16string_view text, int max_width, int indent = 0) {
    std::vector<int> extents(text.size());
    std::iota(extents.begin(), extents.end(), 1);
    std::u16string joined;
    for (const Line line : wrap_lines(text, max_width, extents, indent)) {
        joined.append(u"|").append(text.substr(line.start, line.length));
    }
    return joined.substr(1);
}

TEST(WordWrap, BreaksAtLineFeedsThenBetweenWordsThenInsideThem) {
    struct Case {
        std::u16string_view text;
        int max_width;
        int indent;
        std::u16string_view expected;
    };
    const Case cases[] = {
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

TEST(WordWrap, CutsAnEnormousWordIntoFullLines) {
    EXPECT_EQ(wrapped(std::u16string(300'000, u'x'), 2).size(), 300'000 + 149'999);
}

} // namespace
} // namespace kivrel
