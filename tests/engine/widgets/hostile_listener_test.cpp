/*
 * Plays random input against a screen of widgets while a listener answers their notices by
 * altering that same screen, so elements can vanish in the middle of the engine's own calls. Each
 * round reloads the screen, binds the listener again and sends fifty inputs; the resulting notices
 * all lead to one reaction, which may reload, remove, hide or change something. Inputs and
 * reactions draw from one generator with a fixed seed, so any added or dropped draw shifts
 * everything after it.
 */
#include <random>

#include "engine/widgets/alphabet_ruler.h"
#include "engine/widgets/widget_binding.h"
#include "support/scene_test.h"

namespace kivrel::test {
namespace {

constexpr std::string_view kScreen = R"(
    <vtable id="table" right="20">
        <label_edit id="name" table_ratio="1">
            <edit id="#edit" font="body" right="20"/><text id="#text"/><button id="clear" left="60"/>
        </label_edit>
        <multinode id="multi" table_ratio="1" movie="1" delay="0.1" visibility_animation="flip">
            <button bind_key="Space"/><button/>
        </multinode>
        <richtext id="rich" table_ratio="1" font="body" wrap="1" text="a few words" cache="1" visibility_animation="pop">
            <button id="button" bind_key="Enter" design_size="50,20"><color id="#pressed"/></button>
        </richtext>
    </vtable>
    <button id="ruler_button" left="80"><vtable id="ruler_table"/></button>)";

/// Answers every notice by doing something drastic to the screen. The sanitizers are the judge.
class HostileListener : public SceneTest,
                        public ButtonListener,
                        public ToggleListener,
                        public EditListener,
                        public RulerListener {
protected:
    void start() {
        build(kScreen, {100, 100}, R"(<text name="Letter" design_size="0,10"/>)");
        ruler_.set_letters({u"A", u"B", u"C"});
    }

    void rebuild() {
        // The reload has to come first, because the ruler and the bindings look up their elements
        // in the tree that it leaves.
        reload();
        ruler_.load(root, skin);
        bind_button(root, u"button", this);
        bind_button<MultiElement>(root, u"multi", this);
        bind_label_edit(root, u"name", this);
    }

    void send_some_input() {
        // Coordinates run from 0 to 99, while resize() below picks sides of 90 to 99, so a point
        // can also miss the screen.
        const Point at{below(100), below(100)};
        switch (below(7)) {
        case 0: return (void)press(at);
        case 1: return (void)release(at);
        case 2: return move(at);
        case 3:
            // Key and direction are drawn separately, so a release may come without a press and a
            // press may stay unanswered.
            return (void)root.on_key({.key = below(2) == 0 ? KeyCode::Enter : KeyCode::Space, .down = below(2) == 0});
        case 4: return root.update(0.06);
        case 5: return stage.focus != nullptr ? stage.focus->on_edited(std::u16string(below(2), u'x')) : render();
        default: return resize({90 + below(10), 90 + below(10)});
        }
    }

    // Counts the rebuilds made by react() and not those of the test's own loop.
    int reloads = 0;

private:
    int below(int limit) { return static_cast<int>(random_() % limit); }

    void react() {
        constexpr std::u16string_view kVictims[] = {u"table", u"name", u"multi", u"rich", u"button", u"ruler_table"};
        Element* victim = root.find_child(kVictims[below(std::size(kVictims))]);
        // Values 5 to 11 match no branch, so seven notices in twelve leave the screen alone and
        // let input get further.
        const int choice = below(12);
        // A victim that an earlier notice removed is not found, and the rebuild then brings it
        // back.
        if (choice == 0 || victim == nullptr) {
            ++reloads;
            rebuild();
        } else if (choice == 1) {
            victim->parent()->remove_child(*victim);
        } else if (choice == 2) {
            victim->set_visible(!victim->visible());
        } else if (choice == 3) {
            victim->set_visible_animated(!victim->visible());
        } else if (choice == 4) {
            root.set_property(u"rich", u"some other words");
        }
    }

    void on_click(ButtonElement& /*button*/, const ButtonEvent& /*event*/) override { react(); }
    void on_press_changed(ButtonElement& /*button*/, const ButtonEvent& /*event*/) override { react(); }
    void on_drag(ButtonElement& /*button*/, DragEvent& /*event*/) override { react(); }
    void on_state_changed(MultiElement& /*element*/, ChangedBy /*changed_by*/) override { react(); }
    void on_changed(Element& /*edit*/) override { react(); }
    void on_ruler_letter(AlphabetRuler& /*ruler*/, const RulerEvent& /*event*/) override { react(); }
    void on_horizontal_layout(Element& /*element*/) override { react(); }
    void on_vertical_layout(Element& /*element*/) override { react(); }
    using ToggleListener::on_click;
    using ToggleListener::on_press_changed;

    std::mt19937 random_{1};
    AlphabetRuler ruler_{*this, u"Letter"};
};

TEST_F(HostileListener, CannotPullAnElementFromUnderTheEngine) {
    start();
    for (int round = 0; round < 400; ++round) {
        rebuild();
        for (int step = 0; step < 50; ++step) send_some_input();
    }
    // The loop's 400 rebuilds are not counted, so this fails if too few notices reach react().
    EXPECT_GT(reloads, 100);
}

} // namespace
} // namespace kivrel::test
