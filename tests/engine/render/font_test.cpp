/*
 * Checks fonts from their written description to the pixels that they leave. FontTest draws blue
 * text into a fixed box on white paper without the opacity bit, so touched pixels can be told from
 * untouched ones, and ink() finds the area that they cover. Where exact pixels matter, the
 * expected picture is made by shaping the line with platform::TextFont and painting it with
 * paint_glyphs(), which leaves the layout done by Font as the thing under test.
 */
#include "engine/render/font.h"

#include <gmock/gmock.h>

#include <array>
#include <set>
#include <thread>

#include "engine/render/font_rep.h"
#include "engine/render/glyph_painter.h"
#include "support/gui.h"
#include "support/scratch_home.h"
#include "support/surfaces.h"
#include "utility/numbers.h"

namespace kivrel {
namespace {

TEST(FontDescriptor, ParsesFourIntegersAndAFace) {
    FontDescriptor whole;
    // The integers are size, bold, italic and underline, in that order. A style is on for a number
    // other than zero, so 2 and -1 both count, and the blanks before the face are skipped.
    EXPECT_TRUE(whole.parse(u" +9 2\t-1 0  Noto Sans"));
    EXPECT_EQ(whole, (FontDescriptor{.face = u"Noto Sans", .size = 9, .bold = true, .italic = true}));

    FontDescriptor partial;
    // Parsing stops at the word where a third integer should be, but the size and bold read before
    // it stay set.
    EXPECT_FALSE(partial.parse(u"8 1 Inter"));
    EXPECT_EQ(partial, (FontDescriptor{.size = 8, .bold = true}));
}

TEST(FontDescriptor, TurnsPointsIntoPixels) {
    // Size and scale are multiplied, so 10 by 1 and 5 by 2 agree on 14. A negative size still
    // gives a positive height, and 2^30 by 4, too much for a 32-bit int, must end at the limit of
    // 1024.
    const std::array<int, 3> cases[] = {{10, 1, 14}, {5, 2, 14},  {19, 1, 25},
                                        {10, 2, 26}, {-9, 1, 12}, {1 << 30, 4, 1024}};
    for (const auto& [size, scale, pixels] : cases) {
        EXPECT_EQ((FontDescriptor{.size = size, .scale = scale}.pixel_size()), pixels) << size;
    }
    EXPECT_EQ(to_font_request({.face = std::u16string(40, u'x')}).face.size(), 31);
}

class FontTest : public testing::Test {
protected:
    static constexpr Pixel kPaper = 0xFFFF & ~kOpacityBit;
    static constexpr Point kCanvas{200, 60};
    // The box is 180 by 50 and leaves a margin within the canvas, where ink that strays out of it
    // would show.
    static constexpr Rect kBox{10, 5, 190, 55};

    // Members are built before this body runs, so the scratch home is in place when the GUI
    // starts.
    FontTest() { test::start_gui(); }

    static constexpr Color kBlue{0, 0, 255};
    static inline const FontDescriptor kInter{.face = u"Inter", .size = 10, .scale = 2};

    static Font inter() { return Font(kInter); }

    // The text is laid out in kBox whatever the clip is; the clip only limits which pixels of the
    // canvas may change. The whole canvas is returned, so stray ink can be found.
    static MemorySurface drawn(const Font& font, std::u16string_view text, HAlign halign = HAlign::Left,
                               VAlign valign = VAlign::Top, Overflow overflow = Overflow::Clip,
                               const Rect& clip = Rect::at({}, kCanvas)) {
        MemorySurface pixels = test::filled(kCanvas, kPaper);
        RenderSurface dst(pixels, clip.top_left(), clip.bottom_right());
        font.draw_text(dst, kBlue, text, kBox.top_left(), kBox.size(), halign, valign, overflow);
        return pixels;
    }

    static Rect ink(const MemorySurface& pixels) { return test::drawn_bounds(pixels, kPaper); }

    test::ScratchHome home_;
};

TEST_F(FontTest, OfSizeZeroHasNoHeightButStillDraws) {
    test::enable_log();
    EXPECT_EQ(Font().height(), 0);
    EXPECT_GT(Font().measure(u"text").x, 0);
    EXPECT_FALSE(ink(drawn(Font(), u"text")).empty());
    // An empty text has no width but keeps the height of a line.
    EXPECT_EQ(inter().measure(u""), (Point{0, 31}));
    // The pattern has to match the whole log, so the default font must not have written a line of
    // its own.
    EXPECT_THAT(test::read_log(), testing::MatchesRegex("Creating font: \\{Inter\\} elapsed=[0-9.]+\n"));
}

TEST_F(FontTest, KeepsALeadingBlankOnTheLeftOfRightToLeftText) {
    // The line is drawn from the left edge, so its ink moves to the right only if the blank stands
    // to the left of it.
    EXPECT_GT(ink(drawn(inter(), u" محمد")).left, ink(drawn(inter(), u"محمد")).left + 2);
}

TEST_F(FontTest, PlacesTheShapedLineInItsBoxByItsAlignmentAndMeasuresIt) {
    const auto shaper = platform::TextFont::create(to_font_request(kInter));
    const auto line = shaper->shape(u"Hi");
    // This is the room left over around the line. Centring takes half of it and right or bottom
    // alignment the whole, while Justify puts a single line where Left does.
    const Point spare = kBox.size() - Point{line->width, shaper->metrics().height()};
    struct Case {
        HAlign halign;
        VAlign valign;
        Point offset;
    };
    const Case cases[] = {
        {HAlign::Left, VAlign::Top, {0, 0}},
        {HAlign::Justify, VAlign::Center, {0, spare.y / 2}},
        {HAlign::Center, VAlign::Bottom, {spare.x / 2, spare.y}},
        {HAlign::Right, VAlign::Center, {spare.x, spare.y / 2}},
    };
    for (const auto& [halign, valign, offset] : cases) {
        MemorySurface expected = test::filled(kCanvas, kPaper);
        paint_glyphs(expected, kBox, kBox.top_left() + offset, *line, to_565(kBlue));
        EXPECT_TRUE(drawn(inter(), u"Hi", halign, valign) == expected) << offset.x << ", " << offset.y;
    }
    // The comparison above relies on the same painter on both sides, so this also pins the ink to
    // the first few pixels of the box.
    EXPECT_TRUE(Rect::at(kBox.top_left(), {4, 8}).contains(ink(drawn(inter(), u"Hi")).top_left()));
    EXPECT_EQ(inter().measure(u"Hi"), (Point{line->width, shaper->metrics().height()}));
    EXPECT_EQ(inter().extents(u"Hi"), line->extents);
}

TEST_F(FontTest, DrawsItsStyle) {
    // The style is a pointer to one of the descriptor's flags, and null leaves the font plain.
    const auto ink_with = [](bool FontDescriptor::*style) {
        FontDescriptor descriptor = kInter;
        if (style != nullptr) descriptor.*style = true;
        return ink(drawn(Font(descriptor), u"Hi"));
    };
    const Rect regular = ink_with(nullptr);
    EXPECT_GT(ink_with(&FontDescriptor::bold).width(), regular.width());
    EXPECT_NE(ink_with(&FontDescriptor::italic), regular);
    // Neither letter of "Hi" reaches below the baseline, so lower ink must be the underline.
    EXPECT_GT(ink_with(&FontDescriptor::underline).bottom, regular.bottom);
}

TEST_F(FontTest, ChangesOnlyPixelsInsideTheClipAndMarksThemOpaque) {
    constexpr Rect kClip{15, 14, 41, 25};
    const MemorySurface whole = drawn(inter(), u"Mmmm");
    const MemorySurface clipped = drawn(inter(), u"Mmmm", HAlign::Left, VAlign::Top, Overflow::Clip, kClip);
    std::set<Pixel> shades;
    for (int y = 0; y < kCanvas.y; ++y) {
        for (int x = 0; x < kCanvas.x; ++x) {
            ASSERT_EQ(clipped.row(y)[x], kClip.contains({x, y}) ? whole.row(y)[x] : kPaper);
            shades.insert(whole.row(y)[x]);
        }
    }
    // Untouched paper is taken out, so the shades that remain come from pixels that the text
    // changed.
    shades.erase(kPaper);
    EXPECT_FALSE(shades.contains(kPaper | kOpacityBit)) << "paper that the ink missed is marked opaque";
    EXPECT_TRUE(shades.contains(kBlueBits | kOpacityBit));
    // Smooth edges give many shades between paper and ink; hard ones would give hardly any.
    EXPECT_GT(shades.size(), 10);
    EXPECT_THAT(shades, testing::Each(testing::Truly([](Pixel shade) { return (shade & kOpacityBit) != 0; })));
}

TEST_F(FontTest, CutsALongLineAtItsBoxOrEndsItInAnEllipsis) {
    const Font font = inter();
    const std::u16string text(100'000, u'M');
    // Centring a line far wider than the box must not push ink out of it, and the cut line must
    // still fill more than 170 of its 180 pixels.
    const Rect cut = ink(drawn(font, text, HAlign::Center));
    EXPECT_EQ(cut.intersected(kBox), cut);
    EXPECT_GT(cut.width(), kBox.width() - 10);
    EXPECT_TRUE(drawn(font, text, HAlign::Left, VAlign::Top, Overflow::Ellipsis) == drawn(font, u"MMMMMM…"));

    // An ellipsis keeps as many whole characters as fit with it, and a line that fits is drawn whole.
    const auto shaper = platform::TextFont::create(to_font_request(kInter));
    const auto in_width = [&](int width, std::u16string_view text, std::u16string_view line) {
        const Point size{width, kBox.height()};
        MemorySurface pixels = test::filled(kCanvas, kPaper);
        RenderSurface dst(pixels);
        font.draw_text(dst, kBlue, text, kBox.top_left(), size, HAlign::Left, VAlign::Top, Overflow::Ellipsis);
        MemorySurface expected = test::filled(kCanvas, kPaper);
        paint_glyphs(expected, Rect::at(kBox.top_left(), size), kBox.top_left(), *shaper->shape(line), to_565(kBlue));
        return pixels == expected;
    };
    // A box exactly as wide as the text counts as fitting, so no ellipsis appears. In the next
    // case the box has one pixel more than six letters and the ellipsis need, too little for a
    // seventh.
    EXPECT_TRUE(in_width(shaper->width(u"MMMM"), u"MMMM", u"MMMM"));
    EXPECT_TRUE(in_width(shaper->width(u"MMMMMM…") + 1, text, u"MMMMMM…"));
}

TEST_F(FontTest, MadeAndUsedOnAThreadThatEndsServesTheThreadThatDraws) {
    const Font own = inter();
    const MemorySurface expected = drawn(inter(), u"Ann Яна سارة");
    Font loaded;
    std::jthread loader([&] {
        loaded = inter();
        // Both threads use the font own at the same time, and the changing number gives them new
        // text to shape in each round.
        for (int i = 0; i < 200; ++i) {
            loaded.extents(u"Ann س " + format_int(i));
            own.measure(format_int(i));
        }
    });
    for (int i = 0; i < 200; ++i) drawn(own, u"नाम " + format_int(i));
    // The loader assigns loaded, so it may be read only after the join. By then the thread that
    // made that font has ended, and its drawing must still equal the one made before.
    loader.join();
    EXPECT_TRUE(drawn(loaded, u"Ann Яна سارة") == expected);
}

} // namespace
} // namespace kivrel
