/*
 * Checks the alphabet ruler, a strip of letters that reports the letter under the finger. The
 * fixture builds two buttons, one of them with the table that holds the labels, and listens to the
 * ruler itself. Letters given to the ruler become labels at the next layout, as many as fit; a
 * press is mapped to a letter by its height alone. Both mappings have to agree, whatever the
 * number of labels.
 */
#include "engine/widgets/alphabet_ruler.h"

#include "support/scene_test.h"

namespace kivrel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kLabelStyle = R"(<text name="Letter" font="body" design_size="0,10"/>)";

class Ruler : public SceneTest, public RulerListener {
protected:
    Ruler() {
        build(R"(<button id="ruler_button" left="80"><vtable id="ruler_table" top="20" bottom="20"/></button>
                 <button id="ruler_button2" right="80"/>)",
              {100, 300}, kLabelStyle);
        ruler.load(root, skin);
    }

    // The letters are appended one at a time, which drops a letter equal to the one before it, and
    // are then laid out so that the labels exist.
    void set_letters(std::u16string_view initials) {
        std::vector<std::u16string> letters;
        for (const char16_t initial : initials) AlphabetRuler::append_letter(letters, {&initial, 1});
        ruler.set_letters(letters);
        lay_out();
    }

    std::u16string labels() {
        std::u16string shown;
        for (const auto& label : find(u"ruler_table").children()) {
            shown += dynamic_cast<const TextElement&>(*label).text();
        }
        return shown;
    }

    void on_ruler_letter(AlphabetRuler& /*ruler*/, const RulerEvent& event) override {
        heard.push_back(event.letter + (event.pressed ? u"" : event.cancelled ? u" cancelled" : u" released"));
    }

    AlphabetRuler ruler{*this, u"Letter"};
    std::vector<std::u16string> heard;
};

constexpr std::u16string_view kAlphabet = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ";

TEST_F(Ruler, ShowsAsManyLettersAsFitSpreadOverTheTable) {
    set_letters(kAlphabet);
    EXPECT_EQ(labels(), kAlphabet);
    // The table is left with 170 - 40 = 130 pixels, enough for 13 labels of 10, so each stands for
    // two of the 26 letters.
    resize({100, 170});
    EXPECT_EQ(labels(), u"ACEGIKMOQSUWY") << "each label covers two letters, and shows the first";
    resize({100, 300});
    EXPECT_EQ(box_of(*find(u"ruler_table").children().back()), (Rect{80, 270, 100, 280}));
    lay_out();
    EXPECT_FALSE(root.layout_pending());

    set_letters(u"AABA");
    // Only neighbours are merged: the A after the B stays.
    EXPECT_EQ(labels(), u"ABA");
    EXPECT_EQ(box_of(*find(u"ruler_table").children().back()).bottom, 280);
}

TEST_F(Ruler, EachLabelShowsTheLetterThatAPressOnItsCentreReports) {
    const std::u16string letters = std::u16string(kAlphabet) + u"Ö";
    set_letters(letters);
    // The table is 40 pixels shorter than the ruler, and a label needs 10.
    for (const auto& [height, shown] : {std::pair<int, std::u16string>{240, u"ABDEFHIJLMOPQSTUWXYÖ"},
                                        {247, u"ABDEFHIJLMNPQSTUWXYÖ"},
                                        {310, letters},
                                        {123, u"BEILOSVZ"},
                                        {400, letters}}) {
        // At a height of 123 the table has 83 pixels and 8 labels. The centre of the first is 4
        // pixels down, and 4 * 27 / 83 is 1.3, which falls on B and not on A.
        resize({100, height});
        EXPECT_EQ(labels(), shown) << height;
        std::u16string reached;
        for (const auto& label : find(u"ruler_table").children()) {
            const Point centre{90, label->y() + (label->height() - 1) / 2};
            press(centre);
            reached += heard.back();
            release(centre);
        }
        EXPECT_EQ(reached, labels()) << height;
    }
}

TEST_F(Ruler, ReportsTheLetterUnderTheFingerOnEitherButton) {
    set_letters(kAlphabet);
    for (const int x : {90, 10}) {
        heard.clear();
        press({x, 20});
        for (const int y : {-1'000'000, 30, 279, 1'000'000}) move({x, y});
        release({x, 45});
        // The press gives two reports, as a drag of zero comes with it. Positions beyond the ends
        // count as the first or last letter, and the release at 45 is (45 - 20) / 10 = 2 letters
        // down, a C.
        EXPECT_THAT(heard, ElementsAre(u"A", u"A", u"A", u"B", u"Z", u"Z", u"C released"));
    }
    press({90, 100});
    root.set_visible(false);
    // A cancelled press reports A, not the letter under the finger, so the listener should not act
    // on it.
    EXPECT_EQ(heard.back(), u"A cancelled");
}

TEST_F(Ruler, SaysNothingWithoutLettersOrRoom) {
    tap({90, 100});
    set_letters(kAlphabet);
    // This leaves the table 5 pixels, less than one label needs.
    resize({100, 45});
    tap({90, 22});
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Ruler, KeepsItsLettersAcrossAReload) {
    set_letters(u"AB");
    reload();
    // The reload has replaced the elements that the ruler was loaded with. Letters given before it
    // is loaded again must be kept and show up in the new table.
    set_letters(u"ABC");
    ruler.load(root, skin);
    root.invalidate_layout();
    resize({100, 200});
    EXPECT_EQ(labels(), u"ABC");
}

TEST_F(Ruler, RefusesASkinWithoutItsStyleOrWithAPlainNodeForATable) {
    build(R"(<button id="ruler_button"/><vtable id="ruler_table"/>)");
    EXPECT_THROW(ruler.load(root, skin), NodeNotFoundInSkin);
    // The style is present this time, so it is the table of the wrong kind that is refused.
    build(R"(<button id="ruler_button"/><node id="ruler_table"/>)", {100, 100}, kLabelStyle);
    EXPECT_THROW(ruler.load(root, skin), NodeNotFound);
}

} // namespace
} // namespace kivrel::test
