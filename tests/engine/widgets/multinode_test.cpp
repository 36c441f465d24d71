/*
 * Checks an element that shows one of its child frames at a time and moves on by a click, by a
 * call or, as a movie, by time. The fixture is itself the listener: it logs state changes, press
 * changes and placements, and the tests compare these logs with the ids of the visible frames.
 * build_multinode() must come first, since it builds the scene and binds the listener, and its
 * result belongs to that scene only.
 */
#include "engine/widgets/text_element.h"
#include "engine/widgets/widget_binding.h"
#include "support/scene_test.h"

namespace kivrel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class Multinode : public SceneTest, public ToggleListener {
protected:
    MultiElement& build_multinode(std::string_view source) {
        build(source);
        return bind_button<MultiElement>(root, u"multi", this);
    }

    void on_state_changed(MultiElement& element, ChangedBy changed_by) override {
        changes.emplace_back(element.current(), changed_by);
        // The element is read before this call, because a reload may replace the very element that
        // is reporting.
        if (reloads) reload();
    }

    void on_vertical_layout(Element& element) override { placed.push_back(element.id()); }

    void on_press_changed(MultiElement& /*element*/, const ButtonEvent& event) override {
        press_changes.push_back(event.cancelled);
    }

    // Joins the ids of the visible frames, so a result of one letter also shows that the other
    // named frames are hidden.
    std::u16string shown() {
        std::u16string ids;
        for (const auto& frame : find(u"multi").children()) ids += frame->visible() ? frame->id() : u"";
        return ids;
    }

    std::vector<std::pair<int, ChangedBy>> changes;
    std::vector<bool> press_changes; ///< Whether each was cancelled.
    std::vector<std::u16string> placed;
    bool reloads = false;
};

constexpr std::string_view kSwitch = R"(<multinode id="multi" text="Edit">
    <button id="a" text="Own"><text id="#text"/></button><button id="b"/></multinode>)";

// Frame b has a delay of its own, while a and c are timed by the 2 seconds of the multinode: the
// -1 of c does not count as a delay.
constexpr std::string_view kMovie = R"(<multinode id="multi" movie="1" delay="2">
    <node id="a"/><node id="b" delay="0.25"/><node id="c" string.delay="-1"/></multinode>)";

TEST_F(Multinode, ClicksGoRoundTheFramesWithOrWithoutAListener) {
    MultiElement& multi = build_multinode(kSwitch);
    // The text of the multinode replaces the one that the button brings along.
    EXPECT_EQ(find<TextElement>(u"#text").text(), u"Edit");
    tap({5, 5});
    EXPECT_EQ(shown(), u"b");
    tap({5, 5});
    multi.set_current(1);
    EXPECT_THAT(changes, ElementsAre(Pair(1, ChangedBy::User), Pair(0, ChangedBy::User), Pair(1, ChangedBy::Program)));

    EXPECT_THAT(press_changes, ElementsAre(false, false, false, false));
    press({5, 5});
    multi.set_enabled(false);
    release({5, 5});
    // The press adds one entry and disabling the held button adds a cancelled one; the release
    // leaves no third entry.
    EXPECT_THAT(press_changes, ElementsAre(false, false, false, false, false, true));

    multi.set_enabled(true);
    multi.set_listener(nullptr);
    tap({5, 5});
    EXPECT_EQ(shown(), u"a");
}

TEST_F(Multinode, ItsListenerHearsWhereItIsPlacedUntilUnbound) {
    build_multinode(kSwitch);
    resize({100, 50});
    EXPECT_THAT(placed, ElementsAre(u"multi"));
    bind_button<MultiElement>(root, u"multi", nullptr);
    resize({100, 70});
    EXPECT_THAT(placed, ElementsAre(u"multi"));
}

TEST_F(Multinode, NeitherAMissingFrameNorAHiddenOneChangesAnything) {
    MultiElement& multi = build_multinode(kSwitch);
    // Indexes -1 and 2 are outside the two frames, and 0 is shown already, so no change is
    // reported for any of them.
    for (const int index : {-1, 0, 2}) multi.set_current(index);
    find<ButtonElement>(u"b").press_by_key(true);
    find<ButtonElement>(u"b").press_by_key(false);
    EXPECT_EQ(shown(), u"a");
    EXPECT_THAT(changes, IsEmpty());
}

TEST_F(Multinode, AMovieStepsOnceAnUpdateByEachFramesDelayWhileItIsSeen) {
    build_multinode(kMovie);
    // Time left over is carried on, but one update takes one step at most. After 2.5 seconds b is
    // shown with 0.5 in hand, enough for its 0.25, so an update of 0 moves on to c. The 0.25 that
    // is left and 1.5 stay below 2, and another 0.25 completes it.
    const std::pair<double, std::u16string_view> steps[] = {
        {1.5, u"a"}, {1, u"b"}, {0, u"c"}, {1.5, u"c"}, {0.25, u"a"}};
    for (const auto& [seconds, frame] : steps) {
        root.update(seconds);
        EXPECT_EQ(shown(), frame);
    }
    EXPECT_THAT(changes,
                ElementsAre(Pair(1, ChangedBy::Program), Pair(2, ChangedBy::Program), Pair(0, ChangedBy::Program)));
    root.set_visible(false);
    root.update(10);
    EXPECT_EQ(shown(), u"a");
}

TEST_F(Multinode, TheShownFrameStaysAsOthersComeAndGoAndTheNextTakesOverWhenItGoes) {
    MultiElement& multi = build_multinode(kMovie);
    multi.remove_child(find(u"a"));
    EXPECT_EQ(shown(), u"b");
    multi.update(0.25);
    EXPECT_EQ(shown(), u"c");
    multi.delete_children();
    multi.update(10);
    multi.advance(ChangedBy::User);
    // With no frames left, updating and advancing must do nothing, and the index rests at 0.
    EXPECT_EQ(multi.current(), 0);

    MultiElement& rebuilt = build_multinode(kMovie);
    rebuilt.set_current(1);
    rebuilt.remove_child(find(u"c"));
    EXPECT_EQ(shown(), u"b") << "removing a later frame leaves the shown one";
    // Index 1 is where b stands, so b moves to index 2 and becomes the last frame. Advancing
    // therefore wraps to a; had the new frame gone behind b, shown() would be empty.
    rebuilt.insert_child(std::make_unique<Element>(), 1);
    EXPECT_EQ(shown(), u"b");
    rebuilt.advance(ChangedBy::User);
    EXPECT_EQ(shown(), u"a") << "a frame put in the shown one's place goes before it";
}

TEST_F(Multinode, AListenerMayReloadTheScreenUnderIt) {
    reloads = true;
    build_multinode(kSwitch);
    tap({5, 5});
    // The movie's step reports a second change, so the reload also happens inside update(), not
    // only inside a click.
    build_multinode(kMovie).update(2);
    EXPECT_EQ(changes.size(), 2U);
}

} // namespace
} // namespace kivrel::test
