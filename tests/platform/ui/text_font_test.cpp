/*
 * Measures, shapes and draws text with real fonts and checks the results by widths, glyph
 * positions and ink. Extents hold one running width per UTF-16 unit, in the order of the text even
 * where the line is drawn right to left. Shaped lines are shared: the font keeps recent ones and
 * hands out the same object again, and the last test looks at when it lets go of them.
 */
#include "platform/ui/text_font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "support/gui.h"
#include "utility/numbers.h"

namespace kivrel::platform {
namespace {

// Adds up the coverage of all glyphs, carrying the sum from one to the next. Two texts with
// different sums were certainly drawn differently.
int ink_of(const ShapedLine& line) {
    int ink = 0;
    for (const PlacedGlyph& placed : line.glyphs) {
        ink = std::accumulate(placed.glyph->coverage.begin(), placed.glyph->coverage.end(), ink);
    }
    return ink;
}

class TextFontTest : public testing::Test {
protected:
    // The gui has to run before a TextFont is made. Being static, this can be called while font_
    // is still being initialized.
    static TextFont make(FontRequest request) {
        test::start_gui();
        return TextFont(std::move(request));
    }

    const TextFont font_ = make({u"Inter", 26});
};

TEST_F(TextFontTest, ExtentsFollowTheOrderOfTheTextInAnyScript) {
    for (const std::u16string_view text :
         {u"Office Ann ", u"Яна Иванова", u"abc שלום def", u"שלום abc ש", u"a\tb\r\nc"}) {
        const std::vector<int> extents = font_.extents(text);
        ASSERT_EQ(extents.size(), text.size());
        for (std::size_t length = 1; length <= text.size(); ++length) {
            // A prefix shaped by itself may kern or join differently at its end than within the
            // whole text, hence the 3 pixels. For the full text the two must agree exactly.
            EXPECT_NEAR(extents[length - 1], font_.width(text.substr(0, length)), 3) << length;
        }
        EXPECT_EQ(extents.back(), font_.width(text));
    }
}

TEST_F(TextFontTest, ACharacterOfSeveralUnitsHasAllItsWidthOnTheFirst) {
    const std::vector<int> extents = font_.extents(u"e\u0301😀x");
    // The units are e, its accent, the two halves of the emoji and x. The accent and the second
    // half add nothing to the running width.
    EXPECT_TRUE(0 < extents[0] && extents[0] == extents[1] && extents[1] < extents[2] && extents[2] == extents[3]);
}

TEST_F(TextFontTest, StrayMarksNeverTakeWidthAway) {
    const TextFont underlined = make({.face = u"Inter", .pixel_size = 26, .underline = true});
    for (const std::u16string_view text : {u"\u0301\uFFFC", u"\u00AD\u0301\u0627 \u05D0"}) {
        const std::vector<int> extents = underlined.extents(text);
        EXPECT_GE(extents.front(), 0);
        EXPECT_TRUE(std::ranges::is_sorted(extents));
    }
}

TEST_F(TextFontTest, KernsJoinsAndFallsBackToOtherFonts) {
    EXPECT_LT(font_.width(u"AVAVAV"), 3 * (font_.width(u"A") + font_.width(u"V")) - 6);
    // Joined letters take narrower forms than the isolated one, so three of them need less room
    // than two apart.
    EXPECT_LT(font_.width(u"ببب"), 2 * font_.width(u"ب"));
    // Without a fallback font both letters would show the same sign for a missing glyph, with
    // equal ink.
    EXPECT_NE(ink_of(*font_.shape(u"क")), ink_of(*font_.shape(u"म")));
}

TEST_F(TextFontTest, ALineThatStartsRightToLeftEndsOnTheLeft) {
    const auto line = font_.shape(u"שלום… ");
    // The line runs right to left, so its last character, the space, lies at the far left and has
    // no glyph of its own. The leftmost glyph is therefore the ellipsis, known by its low dots,
    // one space width from the edge.
    const PlacedGlyph& leftmost = *std::ranges::min_element(line->glyphs, {}, &PlacedGlyph::x);
    EXPECT_LT(leftmost.glyph->height, 8);
    EXPECT_NEAR(leftmost.x, font_.width(u" "), 3);
}

TEST_F(TextFontTest, ShapesEveryScriptWhetherOrNotItHasAFont) {
    // Takes one unit from each block of 128, lone surrogates included. The bound stops the loop at
    // 0xFF80; one more step would wrap the 16-bit counter to 0 and the loop would not end.
    for (char16_t unit = 0x80; unit < 0xFF80; unit += 0x80) {
        EXPECT_EQ(font_.extents(std::u16string(2, unit + 0x21)).size(), 2);
    }
}

TEST_F(TextFontTest, DrawsEachStyleAndIcons) {
    const int plain = ink_of(*font_.shape(u"Ann"));
    EXPECT_GT(ink_of(*make({.face = u"Inter", .pixel_size = 26, .bold = true}).shape(u"Ann")), plain * 5 / 4);
    EXPECT_NE(ink_of(*make({.face = u"Inter", .pixel_size = 26, .italic = true}).shape(u"Ann")), plain);
    // An underline at least one pixel thick adds full coverage, 255, for each pixel of the width.
    EXPECT_GE(ink_of(*make({.face = u"Inter", .pixel_size = 26, .underline = true}).shape(u"Ann")),
              plain + 255 * font_.width(u"Ann"));

    const TextFont icons = make({u"Material Icons", 48});
    EXPECT_EQ(icons.metrics().height(), 48);
    EXPECT_EQ(icons.width(u"\uE0B0"), 48);
    EXPECT_EQ(icons.shape(u"\uE0B0")->glyphs.size(), 1);
}

TEST_F(TextFontTest, ElidesToTheWidthWithoutSplittingACharacter) {
    for (const std::u16string_view text : {u"AVA Tyre fi", u"محمد عبد الله", u"😀😀😀😀"}) {
        for (int width = font_.width(u"…"); width < font_.width(text); ++width) {
            const auto line = font_.shape_elided(text, width);
            ASSERT_LE(line->width, width);
            // At most one more character could have fitted, so the line may not fall 45 pixels or
            // more short of the width.
            ASSERT_GT(line->width, width - 45);
            // 0xD83D is the first half of the emoji. Whole emoji give two extents each and the
            // ellipsis one, so an even count would mean that a pair was split.
            ASSERT_TRUE(text.front() != 0xD83D || line->extents.size() % 2 == 1);
        }
        // These compare pointers: a text that fits gives the very line that shape keeps, and a
        // width too small for anything gives the line of the ellipsis alone.
        EXPECT_EQ(font_.shape_elided(text, font_.width(text)), font_.shape(text));
        EXPECT_EQ(font_.shape_elided(text, -1), font_.shape(u"…"));
    }
}

TEST_F(TextFontTest, ShapesOnlyTheStartOfAnEnormousText) {
    const std::u16string text(100'000, u'n');
    const std::vector<int> extents = font_.extents(text);
    EXPECT_EQ(font_.shape(text)->glyphs.size(), TextFont::kMaxShapedUnits);
    EXPECT_EQ(extents.size(), text.size());
    EXPECT_TRUE(std::ranges::is_sorted(extents));
    EXPECT_EQ(extents.back(), font_.width(text));
    // The text is 1000 times as long as the sample. Units beyond the shaped ones still count with
    // about their width, to within 2 pixels per hundred.
    EXPECT_NEAR(extents.back(), 1000 * font_.width(text.substr(0, 100)), 2000);
}

TEST_F(TextFontTest, ForgetsLinesAndGlyphsBeyondItsBound) {
    // A weak pointer does not keep the line alive, so while it has not expired the font itself
    // must be holding the line.
    const std::weak_ptr<const ShapedLine> line = font_.shape(u"first");
    EXPECT_FALSE(line.expired());
    for (int i = 0; i < 2000; ++i) font_.shape(format_int(i));
    EXPECT_TRUE(line.expired());

    const TextFont huge = make({u"Inter", 400});
    const std::weak_ptr<const Glyph> glyph = huge.shape(u"W")->glyphs.front().glyph;
    // W is left out, since using it again would keep it. At 400 pixels these 22 glyphs are enough
    // to exceed the bound, where small lines took up to 2000.
    huge.shape(u"ABCDEFGHIJKLMNOPQRSTUV");
    huge.shape(u"x");
    EXPECT_TRUE(glyph.expired());
}

} // namespace
} // namespace kivrel::platform
