#include "engine/widgets/edit_element.h"
#include "host_test.h"
#include "support/surfaces.h"
#include "utility/registry.h"

namespace kivrel::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class TextBoxTest : public HostTest {
protected:
    TextBoxTest() {
        load_node(form_, skin_, u"Form");
        show(red_);
        show(form_);
    }

    EditElement& line() { return bind_element<EditElement>(form_, u"line"); }
    EditElement& lines() { return bind_element<EditElement>(form_, u"lines"); }

    Probe form_;
};

TEST_F(TextBoxTest, TheBoxAndItsFieldKeepTheSameText) {
    line().set_text(u"Ann");
    driver_.tap(line());
    driver_.type(u"e 😀x");
    driver_.key(KeyCode::Backspace);
    driver_.compose(u"田");
    EXPECT_EQ(line().text(), u"Anne 😀田");

    driver_.key(KeyCode::Home);
    driver_.type(u"Dr");
    driver_.settle();
    driver_.type(u" ");
    EXPECT_EQ(line().text(), u"Dr Anne 😀田") << "keeping in step must not move the caret";

    const std::u16string long_text(40'000, u'x');
    line().set_text(long_text);
    EXPECT_TRUE(driver_.text_box() == long_text);
}

TEST_F(TextBoxTest, TheBoxMovedToAnotherFieldTypesAtTheEndOfItsText) {
    EditElement& other_line = bind_element<EditElement>(form_, u"other_line");
    line().set_text(u"Ann");
    other_line.set_text(u"Ann");
    driver_.tap(line());
    driver_.key(KeyCode::Home);
    driver_.tap(other_line);
    driver_.type(u"e");
    EXPECT_EQ(other_line.text(), u"Anne");
    EXPECT_EQ(line().text(), u"Ann");
}

TEST_F(TextBoxTest, OnlySoftKeysEscapeAndEnterGoOnToTheScreen) {
    line().take_focus();
    for (const KeyCode key : {KeyCode::A, KeyCode::Up, KeyCode::Tab, KeyCode::Backspace, KeyCode::Shift}) {
        driver_.key(key);
    }
    driver_.tap(line());
    EXPECT_THAT(form_.take_events(), IsEmpty());

    for (const KeyCode key : {KeyCode::Enter, KeyCode::Esc, KeyCode::SoftRight}) driver_.key(key);
    EXPECT_THAT(form_.take_events(), ElementsAre("Enter down", "Enter up", "Backspace down", "Backspace up",
                                                 "SOFT_RIGHT down", "SOFT_RIGHT up"));
}

TEST_F(TextBoxTest, AWrappingFieldTakesTheBoxOverAndKeepsItsLineEnds) {
    line().take_focus();
    lines().set_text(u"one\r\ntwo\u00a0");
    driver_.tap(lines());
    EXPECT_EQ(lines().text(), u"one\r\ntwo\u00a0") << "opening the box is no edit";
    form_.take_events();

    driver_.key(KeyCode::Enter);
    driver_.type(u"3");
    EXPECT_EQ(lines().text(), u"one\ntwo\u00a0\n3");
    EXPECT_EQ(line().text(), u"");
    EXPECT_THAT(form_.take_events(), IsEmpty());
    driver_.settle();
    EXPECT_EQ(pixel_at({450, 190}), kRed);
    EXPECT_EQ(pixel_at({450, 30}), kGreen);
}

TEST_F(TextBoxTest, TheBoxCoversExactlyItsFieldWithoutAFrameAndFollowsIt) {
    line().take_focus();
    driver_.resize({700, 500});
    driver_.settle();
    EXPECT_EQ(drawn_bounds(driver_.grab(), kGreen), Rect::at({20, 10}, {660, 40}));
    EXPECT_EQ(pixel_at({679, 49}), kBlue);
}

TEST_F(TextBoxTest, TheBoxWaitsOutOfSightForItsScreenToSlideIn) {
    app_.pop_screen(form_, Animate::No);
    app_.push_screen(form_, Layer::FullScreen, Animate::Yes);
    line().take_focus();
    EXPECT_EQ(pixel_at({200, 30}), kGreen) << "the window may be painted before the next frame";
    driver_.run_for(50ms);
    driver_.type(u"a");
    EXPECT_EQ(pixel_at({200, 30}), kRed);
    driver_.settle();
    EXPECT_EQ(pixel_at({200, 30}), kBlue);
    EXPECT_EQ(line().text(), u"a");
}

TEST_F(TextBoxTest, AKeyInTheBoxMayCloseItAndKeysThenReachTheWindowAgain) {
    constexpr std::u16string_view kKey = uR"(HKEY_CURRENT_USER\Software\Brenmar)";
    line().take_focus();
    form_.on_input = [&](const std::string&) { app_.pop_screen(form_, Animate::No); };
    driver_.key_down(KeyCode::Enter);
    driver_.settle();
    driver_.type(u"b");
    driver_.compose(u"c");
    EXPECT_EQ(driver_.text_box(), std::nullopt);
    EXPECT_THAT(red_.take_events(), ElementsAre("B down", "'b'", "B up", "'c'"));
    EXPECT_EQ(pixel_at({200, 30}), kRed);
    EXPECT_EQ(reg_get_dword(kKey, u"SIPPreference"), 0);
}

TEST_F(TextBoxTest, AnEditMayDestroyTheFieldThatIsBeingTypedInto) {
    struct Destroyer : EditListener {
        void on_changed(Element& edit) override { edit.parent()->delete_children(); }
    } destroyer;
    lines().take_focus();
    lines().set_listener(&destroyer);
    driver_.type(u"ab");
    driver_.settle();
    EXPECT_EQ(app_.get_edit_focus(), nullptr);
    EXPECT_THAT(form_.take_events(), ElementsAre("B down", "'b'", "B up"));
}

} // namespace
} // namespace kivrel::test
