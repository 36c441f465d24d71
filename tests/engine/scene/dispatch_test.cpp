/*
 * Sends pointer, key and update calls through a small element tree and reads from a journal which
 * probes they reached and when those were freed. A press makes the probe that gets it the holder
 * of the pointer until a release, a cancel or its hiding. While a dispatch runs, removed elements
 * leave the tree at once but are destroyed only when the outermost one has ended, so handlers may
 * change the tree they run in.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/scene/element_ref.h"
#include "probe.h"

namespace kivrel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr PointerEvent kPress{.x = 5, .y = 5, .down = true};
// Outside the tree and with down unset, so on_pointer takes it as a release.
constexpr PointerEvent kFarAway{.x = 500, .y = 500};

/// Three probes that cover each other, in a group below the root.
class Dispatch : public testing::Test {
protected:
    Dispatch() {
        root.set_horizontal(0, 10);
        root.set_vertical(0, 10);
    }

    Element& add_group() {
        root.append_child(std::make_unique<Element>());
        return *root.children().back();
    }

    // Declared first so that it is destroyed last: the probes still write their "freed" entries
    // while root is being destroyed.
    Journal journal;
    Element root;
    Element& group = add_group();
    Probe& a = Probe::add(group, "a", journal);
    Probe& b = Probe::add(group, "b", journal);
    Probe& c = Probe::add(group, "c", journal);
};

TEST_F(Dispatch, TheTopmostChildKeepsThePointerUntilTheRelease) {
    // Nobody holds the pointer yet, so this move leaves no entry; the same move after the press
    // reaches "c" although it is far outside.
    root.on_pointer_move(kFarAway);
    EXPECT_TRUE(root.on_pointer(kPress));
    root.on_pointer_move(kFarAway);
    EXPECT_TRUE(root.on_pointer(kFarAway));
    root.on_pointer_move(kFarAway);
    // The root is 10 wide and its right edge is exclusive, so x = 10 misses it.
    EXPECT_FALSE(root.on_pointer({.x = 10, .y = 5, .down = true}));
    EXPECT_THAT(journal, ElementsAre("c down", "c move", "c up"));
}

TEST_F(Dispatch, DisabledChildrenGetKeysButNoPressesAndHiddenOnesNeither) {
    c.set_visible(false);
    b.set_enabled(false);
    // A disabled child does not block the press either: it passes "b" and lands on "a".
    root.on_pointer(kPress);
    EXPECT_FALSE(root.on_key({}));
    EXPECT_THAT(journal, ElementsAre("a down", "a key", "b key"));
}

TEST_F(Dispatch, AReleaseOrACancelledPressEndsTheCaptureAndAReleaseAloneTakesNone) {
    root.on_pointer(kPress);
    root.on_pointer({.x = 500, .y = 500, .down = true, .cancelled = true});
    root.on_pointer_move(kFarAway);
    // Without a holder, a release goes to the element under it but makes that one no holder, so
    // the next move is not delivered.
    root.on_pointer({.x = 5, .y = 5});
    root.on_pointer_move(kFarAway);
    EXPECT_FALSE(root.on_pointer(kFarAway));
    EXPECT_THAT(journal, ElementsAre("c down", "c cancel", "c up"));
}

TEST_F(Dispatch, KeysGoFromTheFirstChildToTheLastUntilOneTakesIt) {
    b.takes_keys = true;
    EXPECT_TRUE(root.on_key({}));
    EXPECT_THAT(journal, ElementsAre("a key", "b key"));
}

TEST_F(Dispatch, HidingTheHolderOrAnAncestorCancelsThePressOnce) {
    // The cast gives the list a single element type. Each round shows the element again, since the
    // next one needs the whole path visible.
    for (Element* hidden : {&root, &group, static_cast<Element*>(&c)}) {
        journal.clear();
        root.on_pointer(kPress);
        hidden->set_visible(false);
        root.on_pointer(kFarAway);
        EXPECT_THAT(journal, ElementsAre("c down", "c cancel"));
        hidden->set_visible(true);
    }
}

TEST_F(Dispatch, APressThatHidesTheScreenLeavesNoCapture) {
    // Runs inside the handling of the press. The cancel must still come after "c down", and
    // neither root nor group may keep a holder afterwards.
    c.reaction = [&] { root.set_visible(false); };
    root.on_pointer(kPress);
    EXPECT_FALSE(root.on_pointer(kFarAway));
    EXPECT_FALSE(group.on_pointer(kFarAway));
    EXPECT_THAT(journal, ElementsAre("c down", "c cancel"));
}

TEST_F(Dispatch, AnElementThatThrowsItsTreeAwayIsCutOffAtOnceAndFreedAfterwards) {
    const ElementRef<Probe> ref = &c;
    // The reaction is stored in "c" and goes on using "c" and group after the deletion, so both
    // have to outlive the call. Even so, references to "c" are empty at once, including one made
    // from its address just now.
    c.reaction = [&] {
        root.delete_children();
        EXPECT_FALSE(ref);
        EXPECT_FALSE(ElementRef<Probe>(&c));
        EXPECT_EQ(group.parent(), nullptr);
    };
    EXPECT_TRUE(root.on_pointer(kPress));
    EXPECT_THAT(journal, ElementsAre("c down", "a freed", "b freed", "c freed"));
    EXPECT_FALSE(root.on_pointer(kFarAway));
}

TEST_F(Dispatch, AWalkMeetsEveryRemainingChildOnceWhateverItsSiblingsDo) {
    for (int i = 0; i < 20; ++i) group.append_child(std::make_unique<Element>());
    // "b" goes before its turn and is not updated, "c" is still met once, and "new" has to wait
    // for a later walk. The plain siblings write no entries.
    a.reaction = [&] {
        group.remove_child(a);
        group.remove_child(b);
        Probe::add(group, "new", journal);
    };
    root.update(0.1);
    EXPECT_THAT(journal, ElementsAre("a update", "c update", "a freed", "b freed"));
}

TEST_F(Dispatch, ALoopRunInsideAClickFreesNothingThatTheClickStandsOn) {
    c.reaction = [&] {
        group.remove_child(c);
        // This nested update ends while the click still runs, so it must not free "c". The updates
        // precede "c down" because a probe writes its entry after its reaction.
        root.update(0.1);
    };
    root.on_pointer(kPress);
    EXPECT_THAT(journal, ElementsAre("a update", "b update", "c down", "c freed"));
}

TEST_F(Dispatch, ScopesBelongToTheirThread) {
    const DispatchScope scope;
    group.remove_child(a);
    EXPECT_THAT(journal, IsEmpty());
    // The new thread has no scope of its own, so "b" is freed there right away, while "a" waits
    // for the scope on this one.
    std::thread([&] { group.remove_child(b); }).join();
    EXPECT_THAT(journal, ElementsAre("b freed"));
}

TEST_F(Dispatch, ARefFollowsAnElementThatIsOnlyMoved) {
    const ElementRef<Probe> ref = &a;
    // The element changes its parent without being destroyed, which keeps the reference valid.
    root.append_child(group.remove_child(a));
    EXPECT_EQ(ref.get(), &a);

    auto screen = std::make_unique<Element>();
    const ElementRef<> screen_ref = screen.get();
    screen.reset();
    EXPECT_FALSE(screen_ref);
}

} // namespace
} // namespace kivrel::test
