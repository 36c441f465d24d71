/*
 * Checks the edits, which share a single text box that the stage holds. Pressing an edit gives it
 * the focus and sets the box up with its place, colours and text; typed text comes back through
 * on_edited. The box follows the focused edit alone, and has to be given up when that edit is
 * hidden or leaves the tree. A label edit adds a placeholder and a clear button, which take turns
 * with the content.
 */
#include <functional>

#include "engine/widgets/widget_binding.h"
#include "support/scene_test.h"

namespace kivrel::test {
namespace {

class Edit : public SceneTest, public EditListener {
protected:
    Edit() {
        build(R"(<label_edit id="name" text="First name" bottom="50">
                   <edit id="#edit" right="20"/><text id="#text"/><button id="clear" left="80"/>
                 </label_edit>
                 <edit id="notes" top="50" wrap="1" color="#010203" background_color="#040506"/>)");
        name = &bind_label_edit(root, u"name", this);
    }

    void on_changed(Element& /*edit*/) override {
        ++changes;
        reaction();
    }

    LabelEditElement* name = nullptr;
    int changes = 0;
    std::function<void()> reaction = [] {};
};

TEST_F(Edit, TypingAndClearingSwapThePlaceholderAndTheClearButton) {
    const auto shown = [&] { return std::pair(name->label().visible(), find(u"clear").visible()); };
    EXPECT_EQ(name->label().text(), u"First name");
    EXPECT_EQ(shown(), std::pair(true, false));

    tap({5, 5});
    ASSERT_EQ(stage.focus, &name->edit());
    stage.focus->on_edited(u"x");
    // The same text again is no change, so the listener is told only once.
    stage.focus->on_edited(u"x");
    EXPECT_EQ(shown(), std::pair(false, true));
    EXPECT_EQ(stage.text_box.text, u"x");
    EXPECT_EQ(changes, 1);

    tap({90, 5});
    EXPECT_EQ(shown(), std::pair(true, false));
    EXPECT_EQ(stage.text_box.text, u"");
    EXPECT_EQ(changes, 2);
}

TEST_F(Edit, TheBoxMovesToThePressedEditAndFollowsOnlyThatOne) {
    tap({5, 5});
    EXPECT_FALSE(stage.text_box.multiline);
    tap({5, 60});
    EXPECT_TRUE(stage.text_box.multiline);
    EXPECT_EQ(stage.text_box.color, (Color{1, 2, 3}));
    EXPECT_EQ(stage.text_box.background, (Color{4, 5, 6}));

    resize({200, 100});
    // Changes to the edit that has lost the focus must not reach the box, even when that edit is
    // hidden.
    name->edit().set_text(u"other");
    name->set_visible(false);
    EXPECT_EQ(stage.focus, &find<EditElement>(u"notes"));
    // The box has followed the resize: the edit starts at 50 and now spans the new width of 200.
    EXPECT_EQ(Rect::at(stage.text_box.position, stage.text_box.size), (Rect{0, 50, 200, 100}));

    root.set_visible(false);
    EXPECT_EQ(stage.focus, nullptr);
}

TEST_F(Edit, AnEditThatGoesGivesUpTheBoxAtOnce) {
    reaction = [&] {
        EditElement& going = name->edit();
        // Takes the edit out of the tree while its own on_edited is still running. The test relies
        // on the edit staying alive until that returns, but it may no longer get the focus.
        reload();
        going.take_focus();
        EXPECT_EQ(stage.focus, nullptr);
    };
    name->edit().take_focus();
    stage.focus->on_edited(u"x");
    EXPECT_EQ(changes, 1);

    // An edit that was never in a tree cannot take the focus either.
    std::make_unique<EditElement>()->take_focus();
    EXPECT_EQ(stage.focus, nullptr);
}

TEST_F(Edit, ALabelEditNeedsARealEditAndALabelButNoClearButton) {
    EXPECT_THROW(build(R"(<label_edit><text id="#edit"/><text id="#text"/></label_edit>)"), NodeNotFound);
    EXPECT_THROW(build(R"(<label_edit><edit id="#edit"/></label_edit>)"), NodeNotFound);
    // A plain node named "clear" counts as no clear button, and that is allowed.
    EXPECT_NO_THROW(build(R"(<label_edit><edit id="#edit"/><text id="#text"/><node id="clear"/></label_edit>)"));
}

} // namespace
} // namespace kivrel::test
