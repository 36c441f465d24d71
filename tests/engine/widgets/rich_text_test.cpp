/*
 * Checks how a rich text element turns runs of text and children from the skin into pieces that
 * flow along lines. Layout creates the text pieces and places them, so pieces() lays out first and
 * tests otherwise call lay_out() or resize() before they compare boxes. Expected positions are
 * computed from the font's own measurements, which keeps them independent of the font's actual
 * widths. The scene is 200 by 100 until a test resizes it.
 */
#include "engine/widgets/rich_text_element.h"
#include "engine/widgets/text_element.h"
#include "support/scene_test.h"
#include "support/surfaces.h"

namespace kivrel::test {
namespace {

using testing::ElementsAre;

class RichText : public SceneTest {
protected:
    void build_rich(const std::string& attributes, const std::string& children = {}) {
        build(R"(<richtext id="rich" font="body" )" + attributes + ">" + children + "</richtext>", {200, 100});
        // Each build makes a new tree, so the pointer has to be looked up again.
        rich = &find<RichTextElement>(u"rich");
    }

    int width_of(std::u16string_view text) const { return rich->font().measure(text).x; }
    int line_height() const { return rich->font().height(); }
    Element& piece(std::size_t index) const { return *rich->children()[index]; }

    /// The text of each piece, or the id of a child from the skin.
    std::vector<std::u16string> pieces() {
        lay_out();
        std::vector<std::u16string> shown;
        for (const auto& child : rich->children()) {
            const auto* text = dynamic_cast<const TextElement*>(child.get());
            shown.push_back(text != nullptr ? text->text() : child->id());
        }
        return shown;
    }

    RichTextElement* rich = nullptr;
};

TEST_F(RichText, RunsFollowEachOtherOnOneLineInTheirOwnColours) {
    build_rich(R"(halign="RIGHT" grow="1")");
    rich->set_text(u"");
    rich->append_text(u"An", rich->font(), {255, 0, 0});
    rich->append_default_text(u"na\nBerg");
    // Without wrapping, a line break in the text becomes a space. The empty text set first still
    // has a piece of its own.
    EXPECT_THAT(pieces(), ElementsAre(u"", u"An", u"na Berg"));
    EXPECT_EQ(dynamic_cast<TextElement&>(piece(1)).color(), (Color{255, 0, 0}));

    const int total = width_of(u"An") + width_of(u"na Berg");
    // The line would like its full width but can shrink to nothing.
    EXPECT_EQ(rich->measure(Axis::Horizontal), (Measure{total, 0}));
    EXPECT_EQ(box_of(piece(1)), Rect::at({200 - total, (100 - line_height()) / 2}, {width_of(u"An"), line_height()}));
    EXPECT_EQ(box_of(piece(2)).right, 200);
    // Making pieces during the layout must not ask for yet another layout.
    EXPECT_FALSE(root.layout_pending());
}

TEST_F(RichText, ARunWrapsAfterWhatStandsOnItsLineAndAnewForEveryWidth) {
    build_rich(R"(halign="LEFT" wrap="1" grow="1" anchor_y="MIN_SIDE")");
    rich->set_text(u"wwww");
    rich->append_default_text(u"aa bb\ncc");
    // Leaves room for "aa" beside "wwww" but not for "bb". With the line break before "cc" that
    // makes three lines.
    resize({width_of(u"wwww") + width_of(u"aa") + 1, 100});
    EXPECT_THAT(pieces(), ElementsAre(u"wwww", u"aa", u"bb", u"cc"));
    EXPECT_EQ(piece(1).position(), (Point{width_of(u"wwww"), 0}));
    EXPECT_EQ(piece(2).position(), (Point{0, line_height()}));
    EXPECT_EQ(rich->height(), 3 * line_height());

    resize({200, 100});
    // The wider line joins "aa bb" again, so the pieces are cut anew from the runs and not from
    // the earlier pieces.
    EXPECT_THAT(pieces(), ElementsAre(u"wwww", u"aa bb", u"cc"));
    EXPECT_NEAR(piece(1).width(), width_of(u"aa bb"), 1);
    EXPECT_EQ(rich->height(), 2 * line_height());
}

TEST_F(RichText, TheLayoutAtAWidthDoesNotDependOnEarlierWidths) {
    const auto boxes_after = [&](std::initializer_list<int> widths) {
        build_rich(R"(wrap="1" halign="JUSTIFY")");
        // Kerned pairs, a space before a line break and an empty line are the places where
        // leftovers of an earlier, narrower layout would show.
        rich->set_text(u"AV AV To \n\nWAVE AV");
        for (const int width : widths) resize({width, 100});
        std::vector<Rect> boxes;
        for (const auto& child : rich->children()) boxes.push_back(box_of(*child));
        return boxes;
    };
    EXPECT_EQ(boxes_after({12, 30, 150}), boxes_after({150}));
}

TEST_F(RichText, JustifyingSpreadsTheWordsOfAllLinesButTheLast) {
    build_rich(R"(halign="JUSTIFY" wrap="1")");
    rich->set_text(u"aa bb cc\ndd ee");
    // The first line has 30 to spare and two gaps, so each gap grows by 15. It is stretched
    // although a line break ends it; only the last line keeps its natural gaps.
    resize({width_of(u"aa bb cc") + 30, 100});
    EXPECT_THAT(pieces(), ElementsAre(u"aa ", u"bb ", u"cc", u"dd ", u"ee"));
    // A piece includes the space that follows its word, so this measures only what justifying has
    // added.
    const auto gap_before = [&](std::size_t index) { return piece(index).x() - box_of(piece(index - 1)).right; };
    EXPECT_EQ(piece(0).x(), 0);
    EXPECT_EQ(gap_before(1), 15);
    EXPECT_EQ(gap_before(2), 15);
    EXPECT_EQ(gap_before(4), 0);
}

TEST_F(RichText, ChildrenFromTheSkinFlowWithTheTextAndOutliveIt) {
    build_rich(R"(text="Old" halign="LEFT" valign="TOP")",
               R"(<node id="tall" design_size="10,40" border_min="2,0" border_max="3,0"/>
                  <node id="low" design_size="10,10" anchor_y="MAX_SIDE"/>
                  <node id="mid" design_size="10,10" anchor_y="CENTER"/>)");
    root.set_property(u"rich", u"New");
    EXPECT_THAT(pieces(), ElementsAre(u"tall", u"low", u"mid", u"New"));
    // The borders make "tall" take 2 + 10 + 3 = 15, so "low" starts at 15. The line is 40 high:
    // "low" sits at its bottom, 40 - 10 = 30, and "mid" in its middle, (40 - 10) / 2 = 15.
    EXPECT_EQ(box_of(piece(1)), Rect::at({15, 30}, {10, 10}));
    EXPECT_EQ(box_of(piece(2)), Rect::at({25, 15}, {10, 10}));
    EXPECT_EQ(box_of(piece(3)), Rect::at({35, 0}, {width_of(u"New"), 40}));

    find(u"tall").set_visible(false);
    rich->remove_child(find(u"low"));
    // The hidden child stays in the list but takes no room, so "mid" starts at 0 and the text
    // follows at 10, on a line that is now only as high as the text.
    EXPECT_THAT(pieces(), ElementsAre(u"tall", u"mid", u"New"));
    EXPECT_EQ(box_of(piece(2)), Rect::at({10, 0}, {width_of(u"New"), line_height()}));

    rich->delete_children();
    // Deleting the children takes those from the skin, while the text is kept and gets its piece
    // back.
    EXPECT_THAT(pieces(), ElementsAre(u"New"));
}

TEST_F(RichText, ALineThatIsTooLongEndsInAnEllipsisWhereverItsRunsMeet) {
    // Draws the given runs and returns a copy of the surface, since the next call draws over it.
    const auto look_of = [this](std::initializer_list<std::u16string_view> runs) {
        rich->set_text(u"");
        for (const std::u16string_view run : runs) rich->append_default_text(run);
        render();
        return *screen.target();
    };
    build_rich(R"(halign="LEFT" color="#ffffff" ellipsis="1")");
    resize({width_of(u"mmmm\u2026") + 1, 30});

    // The reference is a text that fits and ends in a real ellipsis; longer texts must be cut to
    // look like it.
    const MemorySurface cut = look_of({u"mmmm\u2026"});
    EXPECT_TRUE(look_of({u"mmmmmmmm"}) == cut);
    EXPECT_TRUE(look_of({u"mmmmmm", u"mm"}) == cut);
    // A run starts on a whole pixel, so an ellipsis that stands for all of it may be shaded differently.
    EXPECT_NEAR(drawn_bounds(look_of({u"mmmm", u"mmmm"}), 0).right, drawn_bounds(cut, 0).right, 1);
    // Two short runs fit, so no ellipsis may follow them.
    EXPECT_LT(drawn_bounds(look_of({u"mm", u"mm"}), 0).right, drawn_bounds(cut, 0).right - 4);
}

TEST_F(RichText, WithWrapAChildThatDoesNotFitStartsTheNextLine) {
    struct Case {
        const char* wrap;
        int second_width;
        const char* second_borders;
        Point expected;
    };
    // The first child leaves 50. A width of 50 fits and 51 does not, and borders count: 5 + 40 + 6
    // = 51 wraps, while 5 + 40 + 5 = 50 stays. On the new line the left border still applies,
    // hence x = 5. Without wrap even 51 stays on the line.
    const std::vector<Case> cases{
        {"1", 50, "", {150, 0}},
        {"1", 51, "", {0, 20}},
        {"1", 40, R"(border_min="5,0" border_max="6,0")", {5, 20}},
        {"1", 40, R"(border_min="5,0" border_max="5,0")", {155, 0}},
        {"0", 51, "", {150, 0}},
    };
    for (const Case& c : cases) {
        build_rich(std::string(R"(halign="LEFT" valign="TOP" wrap=")") + c.wrap + R"(")",
                   R"(<node id="first" design_size="150,20"/><node id="second" design_size=")" +
                       std::to_string(c.second_width) + R"(,10" anchor_y="MIN_SIDE" )" + c.second_borders + "/>");
        lay_out();
        EXPECT_EQ(find(u"second").position(), c.expected) << c.second_width << " " << c.second_borders;
    }
}

TEST_F(RichText, WithWrapAChildAfterTextGoesWhereItFits) {
    build_rich(R"(halign="LEFT" valign="TOP" wrap="1")");
    rich->set_text(u"Ann");
    const int room = 200 - width_of(u"Ann");
    for (const int width : {room, room + 1}) {
        auto child = std::make_unique<Element>();
        child->set_design_size({width, 10});
        Element& added = *child;
        // The index is 0, yet the child flows after the text, which was set before it.
        rich->insert_child(std::move(child), 0);
        lay_out();
        const Point expected = width == room ? Point{width_of(u"Ann"), 0} : Point{0, line_height()};
        EXPECT_EQ(added.position(), expected) << width;
        // Removed again so that the next width is tried against the text alone.
        rich->remove_child(added);
    }
}

TEST_F(RichText, AHiddenChildTakesNoRoomAndTallLinesStartAtTheTop) {
    build_rich(R"(halign="LEFT")", R"(<node id="a" design_size="10,10" anchor_y="MIN_SIDE"/>
                                    <node id="tall" design_size="10,40"/>
                                    <node id="b" design_size="10,10" anchor_y="MIN_SIDE" border_min="0,3"
                                          border_max="0,2"/>)");
    find(u"tall").set_visible(false);
    lay_out();
    // The line is as high as "b" with its borders, 3 + 10 + 2 = 15; the hidden child's 40 does not
    // count.
    EXPECT_EQ(find(u"a").position(), (Point{0, (100 - 15) / 2}));
    EXPECT_EQ(find(u"b").position(), (Point{10, (100 - 15) / 2 + 3}));

    resize({200, 10});
    // Centring 15 in a height of 10 would put the line above the top edge, so it starts at 0
    // instead.
    EXPECT_EQ(find(u"a").position(), (Point{0, 0}));
    EXPECT_EQ(find(u"b").position(), (Point{10, 3}));
}

} // namespace
} // namespace kivrel::test
