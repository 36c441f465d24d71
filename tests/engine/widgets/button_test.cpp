/*
 * Checks when a button counts as pressed, clicked, cancelled or dragged. Pointer, key and code can
 * all hold it down; the listener hears of the first press and the last release, and of a click
 * only after a release that was not cancelled. The fixture is the listener and writes down what it
 * hears, so most tests compare whole sequences. A replaceable reaction lets a test act from within
 * a notification.
 */
#include <functional>

#include "engine/widgets/text_element.h"
#include "engine/widgets/widget_binding.h"
#include "support/scene_test.h"

namespace kivrel::test {
namespace {

using testing::ElementsAre;

constexpr Point kInside{10, 10};
constexpr Point kOutside{90, 90};

class Button : public SceneTest, public ButtonListener {
protected:
    Button() {
        load_test_language(skin, "Done=Fertig");
        build(R"(<button id="ok" bind_key="Enter" text="Done" left="0" top="0" width="40" height="20">
                   <node id="#normal"><text id="#text"/></node><node id="#pressed"/><node id="#disabled"/>
                 </button>)");
        button = &bind_button(root, u"ok", this);
    }

    void on_click(ButtonElement& /*button*/, const ButtonEvent& event) override {
        heard.push_back("click " + std::to_string(event.x) + "," + std::to_string(event.y));
    }

    void on_press_changed(ButtonElement& sender, const ButtonEvent& event) override {
        heard.emplace_back(event.cancelled ? "cancelled" : sender.pressed() ? "pressed" : "released");
        reaction();
    }

    void on_drag(ButtonElement& /*button*/, DragEvent& event) override {
        drags.push_back(event.dx);
        // Keeps the part of the movement below ten, to be handed back with the next drag.
        event.keep_x = event.dx % 10;
    }

    bool enter(bool down) { return root.on_key({.key = KeyCode::Enter, .down = down}); }

    // Joins the names of all visible state children, so two shown at once would be noticed.
    std::u16string shown_state() const {
        std::u16string ids;
        for (const auto& state : button->children()) ids += state->visible() ? state->id() : u"";
        return ids;
    }

    ButtonElement* button = nullptr;
    std::vector<std::string> heard;
    std::vector<int> drags;
    // Does nothing by default, since calling an empty std::function would throw.
    std::function<void()> reaction = [] {};
};

TEST_F(Button, ShowsItsTranslatedTextAndTheChildForItsState) {
    EXPECT_EQ(find<TextElement>(u"#text").text(), u"Fertig");
    EXPECT_EQ(shown_state(), u"#normal");
    press(kInside);
    EXPECT_EQ(shown_state(), u"#pressed");
    root.set_enabled(false);
    EXPECT_EQ(shown_state(), u"#disabled");

    // Disabling has ended the press, so the button goes back to normal even without a child for
    // the pressed state.
    button->remove_child(find(u"#pressed"));
    root.set_enabled(true);
    EXPECT_EQ(shown_state(), u"#normal");
}

TEST_F(Button, ClicksOnlyWhenReleasedInside) {
    press(kInside);
    release(kOutside);
    press(kInside);
    // The last pixel inside a button of 40 by 20.
    release({39, 19});
    EXPECT_THAT(heard, ElementsAre("pressed", "released", "pressed", "released", "click 39,19"));
}

// The pointer and the key let go first without a word. The click then comes from code, which has
// no position, and so gives the centre of the button, 20,10.
TEST_F(Button, ClicksWhenTheLastOfPointerKeyAndCodeLetsGo) {
    EXPECT_FALSE(root.on_key({.key = KeyCode::Space, .down = true}));
    press(kInside);
    EXPECT_TRUE(enter(true));
    button->press_by_key(true);
    release(kInside);
    enter(false);
    EXPECT_THAT(heard, ElementsAre("pressed"));
    button->press_by_key(false);
    EXPECT_THAT(heard, ElementsAre("pressed", "released", "click 20,10"));
}

TEST_F(Button, PressedByCodeWhileHiddenItDoesNotComeBackPressed) {
    button->set_visible(false);
    button->press_by_key(true);
    button->set_visible(true);
    EXPECT_THAT(heard, ElementsAre("pressed", "cancelled"));
}

// Each way of interrupting gives one cancellation, and the release that follows adds neither a
// release nor a click.
TEST_F(Button, AnInterruptedPressNeverClicks) {
    const std::function<void()> interruptions[] = {
        [&] { button->cancel_press(); },
        [&] { button->set_enabled(false); },
        [&] { button->set_visible(false); },
        [&] { root.on_pointer({.x = kInside.x, .y = kInside.y, .cancelled = true}); },
    };
    for (const auto& interrupt : interruptions) {
        heard.clear();
        press(kInside);
        interrupt();
        release(kInside);
        EXPECT_THAT(heard, ElementsAre("pressed", "cancelled"));
        button->set_enabled(true);
        button->set_visible(true);
    }
}

// The release of the key never arrives. If hiding did not forget the key, the tap would find the
// button still held and could not click.
TEST_F(Button, AKeyReleasedOnAnotherScreenDoesNotLeaveItStuck) {
    enter(true);
    root.set_visible(false);
    root.set_visible(true);
    tap(kInside);
    EXPECT_THAT(heard, ElementsAre("pressed", "cancelled", "pressed", "released", "click 10,10"));
}

TEST_F(Button, AKeyThatWentDownOnAnotherScreenDoesNotPressItByRepeating) {
    // A repeat is taken, so that nothing else acts on it, but does not press the button.
    EXPECT_TRUE(root.on_key({.key = KeyCode::Enter, .down = true, .first = false}));
    EXPECT_FALSE(enter(false)); // it may be due to another button
    EXPECT_THAT(heard, ElementsAre());
}

TEST_F(Button, MovementThatTheListenerKeepsComesAgain) {
    press(kInside);
    move({24, 10});
    move({27, 10});
    // The press itself brings a drag of 0. Of the 14 that follow the listener keeps 4, so the next
    // movement of 3 arrives as 7.
    EXPECT_THAT(drags, ElementsAre(0, 14, 7));
}

TEST_F(Button, AListenerMayReloadTheScreenUnderIt) {
    button->press_by_key(true);
    // Set only after the press, so the reload happens during the release notice. The button is
    // gone by then, and no click may follow.
    reaction = [&] { reload(); };
    button->press_by_key(false);
    EXPECT_THAT(heard, ElementsAre("pressed", "released"));
}

TEST_F(Button, ExtraKeysWorkItAsTheBoundKeyDoes) {
    build(R"(<button id="ok" bind_key="Enter" extra_keys="SOFT_LEFT Backspace"/>)");
    // The build has made a new button, to which the listener is not yet bound.
    bind_button(root, u"ok", this);
    for (const KeyCode key : {KeyCode::Enter, KeyCode::SoftLeft, KeyCode::Backspace, KeyCode::Space, KeyCode::None}) {
        root.on_key({.key = key, .down = true});
        root.on_key({.key = key, .down = false});
    }
    // Three of the five keys click. The button has no size of its own and fills the screen, hence
    // the centre 50,50.
    EXPECT_EQ(std::ranges::count(heard, "click 50,50"), 3);
}

} // namespace
} // namespace kivrel::test
