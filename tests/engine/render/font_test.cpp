#include "engine/render/font.h"

#include <gmock/gmock.h>

#include <array>
#include <set>
#include <thread>

#include "engine/render/font_rep.h"
#include "support/gui.h"
#include "support/scratch_home.h"
#include "support/surfaces.h"
#include "utility/numbers.h"

namespace kivrel {
namespace {

TEST(FontDescriptor, ParsesFourIntegersAndAFace) {
    FontDescriptor whole;
    EXPECT_TRUE(whole.parse(u" +9 2\t-1 0  Noto Sans"));
    EXPECT_EQ(whole, (FontDescriptor{.face = u"Noto Sans", .size = 9, .bold = true, .italic = true}));

    FontDescriptor partial;
    EXPECT_FALSE(partial.parse(u"8 1 Inter"));
    EXPECT_EQ(partial, (FontDescriptor{.size = 8, .bold = true}));
}

TEST(FontDescriptor, TurnsPointsIntoPixels) {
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
    static constexpr Rect kBox{10, 5, 190, 55};

    FontTest() { test::start_gui(); }

    static Font inter() { return Font({.face = u"Inter", .size = 10, .scale = 2}); }

    static MemorySurface drawn(const Font& font, std::u16string_view text, HAlign halign = HAlign::Left,
                               VAlign valign = VAlign::Top, Overflow overflow = Overflow::Clip,
                               const Rect& clip = Rect::at({}, kCanvas)) {
        MemorySurface pixels = test::filled(kCanvas, kPaper);
        RenderSurface dst(pixels, clip.top_left(), clip.bottom_right());
        font.draw_text(dst, {0, 0, 255}, text, kBox.top_left(), kBox.size(), halign, valign, overflow);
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
    EXPECT_EQ(inter().measure(u""), (Point{0, 31}));
    EXPECT_THAT(test::read_log(), testing::MatchesRegex("Creating font: \\{Inter\\} elapsed=[0-9.]+\n"));
}

TEST_F(FontTest, KeepsALeadingBlankOnTheLeftOfRightToLeftText) {
    EXPECT_GT(ink(drawn(inter(), u" محمد")).left, ink(drawn(inter(), u"محمد")).left + 2);
}

TEST_F(FontTest, PlacesTheLineInItsBox) {
    const Font font = inter();
    const Point spare = kBox.size() - font.measure(u"Hi");
    const auto corner = [&](HAlign halign, VAlign valign) {
        return ink(drawn(font, u"Hi", halign, valign)).top_left();
    };
    const Point start = corner(HAlign::Left, VAlign::Top);
    EXPECT_TRUE(Rect::at(kBox.top_left(), {4, 8}).contains(start));
    EXPECT_EQ(corner(HAlign::Justify, VAlign::Center), (start + Point{0, spare.y / 2}));
    EXPECT_EQ(corner(HAlign::Center, VAlign::Bottom), (start + Point{spare.x / 2, spare.y}));
    EXPECT_EQ(corner(HAlign::Right, VAlign::Top), (start + Point{spare.x, 0}));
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
    shades.erase(kPaper);
    EXPECT_FALSE(shades.contains(kPaper | kOpacityBit)) << "paper that the ink missed is marked opaque";
    EXPECT_TRUE(shades.contains(kBlueBits | kOpacityBit));
    EXPECT_GT(shades.size(), 10);
    EXPECT_THAT(shades, testing::Each(testing::Truly([](Pixel shade) { return (shade & kOpacityBit) != 0; })));
}

TEST_F(FontTest, CutsALongLineAtItsBoxOrEndsItInAnEllipsis) {
    const Font font = inter();
    const std::u16string text(100'000, u'M');
    const Rect cut = ink(drawn(font, text, HAlign::Center));
    EXPECT_EQ(cut.intersected(kBox), cut);
    EXPECT_GT(cut.width(), kBox.width() - 10);
    EXPECT_TRUE(drawn(font, text, HAlign::Left, VAlign::Top, Overflow::Ellipsis) == drawn(font, u"MMMMMM…"));
}

TEST_F(FontTest, MadeAndUsedOnAThreadThatEndsServesTheThreadThatDraws) {
    const Font own = inter();
    const MemorySurface expected = drawn(inter(), u"Ann Яна سارة");
    Font loaded;
    std::jthread loader([&] {
        loaded = inter();
        for (int i = 0; i < 200; ++i) {
            loaded.extents(u"Ann س " + format_int(i));
            own.measure(format_int(i));
        }
    });
    for (int i = 0; i < 200; ++i) drawn(own, u"नाम " + format_int(i));
    loader.join();
    EXPECT_TRUE(drawn(loaded, u"Ann Яна سارة") == expected);
}

} // namespace
} // namespace kivrel
