/*
 * Checks text elements by their pixels: the scene is rendered and compared with a black surface on
 * which the expected lines were drawn directly with the element's own font. The checks thus pin
 * position, alignment, colour and clipping, and do not depend on what the glyphs look like. A test
 * builds its element first, since the expected picture looks up the font there, and then changes
 * or resizes it before comparing.
 */
#include "engine/widgets/text_element.h"
#include "support/scene_test.h"

namespace kivrel::test {
namespace {

constexpr Color kWhite{255, 255, 255};

class Text : public SceneTest {
protected:
    TextElement& build_text(const std::string& attributes) {
        build(R"(<text id="text" font="body" color="#ffffff" )" + attributes + "/>");
        return find<TextElement>(u"text");
    }

    /// Whether the screen shows what `draw` puts on black.
    template <class Draw>
    bool shows(Draw draw) {
        render();
        RenderSurface expected(root.size());
        fill_rect(expected, {}, root.size(), Color{});
        draw(expected);
        for (int y = 0; y < root.height(); ++y) {
            for (int x = 0; x < root.width(); ++x) {
                if (pixel({x, y}) != expected.target()->row(y)[x]) return false;
            }
        }
        return true;
    }

    void draw_line(RenderSurface& surface, std::u16string_view line, int top, HAlign halign = HAlign::Center,
                   Overflow overflow = Overflow::Clip) {
        // The box is one line high and as wide as the root, so top alone sets the vertical place;
        // with a negative top the surface's edge cuts the line.
        const Font& font = find<TextElement>(u"text").font();
        font.draw_text(surface, kWhite, line, {0, top}, {root.width(), font.height()}, halign, VAlign::Top, overflow);
    }
};

TEST_F(Text, IsTranslatedAlignedAndRedrawnWhenItChanges) {
    load_test_language(skin, "Name=Nom");
    TextElement& text = build_text(R"(text="Name" halign="RIGHT" valign="BOTTOM" ellipsis="1")");
    const int top = root.height() - text.font().height();
    // Rules out that both pictures are merely blank, which would let the next check pass without
    // any text.
    EXPECT_FALSE(shows([](RenderSurface& /*black*/) {}));
    EXPECT_TRUE(shows([&](RenderSurface& s) { draw_line(s, u"Nom", top, HAlign::Right); }));

    // Nom is already what the translated text shows, so there is nothing to redraw.
    text.set_text(u"Nom");
    EXPECT_FALSE(root.needs_repaint());
    const std::u16string long_name(40, u'w');
    root.set_property(u"text", long_name);
    // The element does not grow with its content, so a new text needs no layout.
    EXPECT_FALSE(root.layout_pending());
    EXPECT_TRUE(shows([&](RenderSurface& s) { draw_line(s, long_name, top, HAlign::Right, Overflow::Ellipsis); }));
}

TEST_F(Text, ALineThatWouldBeCutGivesWayToAnEllipsisIfAskedFor) {
    for (const bool ellipsis : {true, false}) {
        TextElement& text =
            build_text(R"(wrap="1" string.halign="right" )" + std::string(ellipsis ? R"(ellipsis="1")" : ""));
        text.set_text(u"one\ntwo\nthree");
        const int line = text.font().height();
        // Eight pixels are missing and the block is centred, so it starts at -4 and ends 4 pixels
        // below the root: the first and the last line are both cut.
        resize({100, 3 * line - 8});
        EXPECT_TRUE(shows([&](RenderSurface& s) {
            draw_line(s, u"one", -4);
            draw_line(s, u"two", line - 4);
            if (ellipsis) {
                draw_line(s, u"\u2026", root.height() - line);
            } else {
                draw_line(s, u"three", 2 * line - 4);
            }
        }));
    }
}

TEST_F(Text, AnEllipsisTakesThePlaceOfALastLineThatDoesNotFitWhole) {
    TextElement& text = build_text(R"(wrap="1" ellipsis="1")");
    text.set_text(u"one\ntwo\nthree");
    const int line = text.font().height();
    resize({100, 3 * line});
    EXPECT_TRUE(shows([&](RenderSurface& s) {
        for (const auto& [shown, top] : {std::pair(u"one", 0), {u"two", line}, {u"three", 2 * line}}) {
            draw_line(s, shown, top);
        }
    }));
    resize({100, 3 * line - 1}); // Half of the one pixel missing is none: the lines start at the top.
    EXPECT_TRUE(shows([&](RenderSurface& s) {
        draw_line(s, u"one", 0);
        draw_line(s, u"two", line);
        draw_line(s, u"\u2026", root.height() - line);
    }));
}

TEST_F(Text, WithoutAColourTheTextIsBlack) {
    const auto look_of = [this](const std::string& colour) {
        build(R"(<color color="#ffffff"/><text font="body" text="Name" )" + colour + "/>");
        render();
        return *screen.target();
    };
    const MemorySurface black = look_of(R"(color="#000000")");
    EXPECT_TRUE(look_of("") == black);
    // Dark grey must differ from black, so the equality above is not just that of two pictures
    // without text.
    EXPECT_FALSE(look_of(R"(color="#202020")") == black);
}

TEST_F(Text, AGrowingTextFollowsItsContentAndWrapsAnewForEveryWidth) {
    TextElement& text = build_text(R"(wrap="1" grow="1" anchor_y="MIN_SIDE")");
    text.set_text(u"word word word");
    const Point whole = text.font().measure(text.text());
    const int word = text.font().measure(u"word").x;
    EXPECT_EQ(text.measure(Axis::Horizontal), (Measure{whole.x, 0}));
    // One pixel less than the whole pushes one word down, a width for barely one word gives three
    // lines, and coming back to the full width must bring the height down to one line again.
    for (const auto& [width, lines] : {std::pair(whole.x, 1), {word + 2, 3}, {whole.x - 1, 2}, {whole.x, 1}}) {
        resize({width, 100});
        EXPECT_EQ(text.height(), lines * whole.y) << width;
    }

    TextElement& rigid = build_text(R"(text="word" grow="1" grow_min="1")");
    EXPECT_EQ(rigid.measure(Axis::Horizontal), (Measure{word, word}));
}

} // namespace
} // namespace kivrel::test
