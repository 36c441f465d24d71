/*
 * Checks how a tree of elements is built from a skin, searched, reloaded and bound to code.
 * Failures are part of the contract: each has its own exception type, and the tests also check
 * what is left of the tree or the registry afterwards. Most tests use the scene fixture, whereas
 * the last works on the registry of element kinds directly.
 */
#include "engine/widgets/text_element.h"
#include "engine/widgets/widget_binding.h"
#include "support/scene_test.h"

namespace kivrel::test {
namespace {

using testing::AllOf;
using testing::Field;
using testing::HasSubstr;
using testing::Throws;
using testing::ThrowsMessage;

using Tree = SceneTest;

// A direct child wins even over an earlier but deeper match. Otherwise the first subtree is
// searched to its end, so the "far" under "deep" beats the one nearer the top in "second".
TEST_F(Tree, FindChildPrefersDirectChildrenAndThenTheEarlierSubtree) {
    build(R"(<node id="first"><node id="deep"><node id="far"/></node><node id="near"/></node>
             <node id="second"><node id="far"/></node>
             <node id="near"/>)");
    EXPECT_EQ(find(u"near").parent(), &root);
    EXPECT_EQ(find(u"far").parent()->id(), u"deep");
    EXPECT_EQ(root.find_child(u"Root"), nullptr);
}

TEST_F(Tree, ReloadingReplacesTheChildrenUnlessTheNodeIsMissing) {
    build(R"(<node id="only"/>)");
    const ElementRef<> first = &find(u"only");
    // A missing node must throw before the old children are dropped, which the reference shows by
    // staying set.
    EXPECT_THAT([&] { load_node(root, skin, u"Absent"); }, ThrowsMessage<NodeNotFoundInSkin>(HasSubstr("\"Absent\"")));
    EXPECT_TRUE(first);
    reload();
    EXPECT_FALSE(first);
    EXPECT_EQ(root.children().size(), 1U);
}

// The state of the screen reaches elements that are added later, without changing their own flags,
// so showing the screen is enough to bring them back.
TEST_F(Tree, ASubtreeLoadedIntoAHiddenOrDisabledScreenIsSoThroughout) {
    root.set_visible(false);
    root.set_enabled(false);
    build(R"(<node><node id="leaf"/></node>)");
    const Element& leaf = find(u"leaf");
    EXPECT_FALSE(leaf.effectively_visible() || leaf.effectively_enabled());
    root.set_visible(true);
    root.set_enabled(true);
    EXPECT_TRUE(leaf.effectively_visible() && leaf.effectively_enabled());
}

TEST_F(Tree, AnUnknownKindThrowsAndLeavesTheChildrenBeforeIt) {
    // The exception does not undo the load: the node before the unknown kind stays, and the one
    // after it is never made.
    EXPECT_THAT([&] { build(R"(<node/><node string.type="gauge"/><node/>)"); },
                Throws<NodeNotRegistered>(Field(&NodeNotRegistered::kind, u"gauge")));
    EXPECT_EQ(root.children().size(), 1U);
}

TEST_F(Tree, AChildOfTheWrongKindCountsAsMissing) {
    build(R"(<text id="call"/>)");
    EXPECT_EQ(try_bind_button(root, u"call", nullptr), nullptr);
    EXPECT_THROW(bind_label_edit(root, u"call", nullptr), NodeNotFound);
    EXPECT_THAT(
        [&] { bind_button(root, u"call", nullptr); },
        Throws<NodeNotFound>(AllOf(Field(&NodeNotFound::parent_id, u"Root"), Field(&NodeNotFound::child_id, u"call"))));
    EXPECT_EQ(&bind_element<TextElement>(root, u"call"), root.children()[0].get());
}

TEST_F(Tree, DumpLogsEachElementIndentedByItsDepth) {
    build(R"(<node id="leaf" left="1" top="2" width="3" height="4"/>)");
    enable_log();
    root.dump();
    EXPECT_THAT(read_log(), HasSubstr("\t{leaf} position=1 2 size=3 4 design_size=3 4 rs.size=0 0\n"));
}

TEST(ElementKinds, AClashKeepsTheFirstRegistrationAndNoneOfTheStandardKinds) {
    const KindRegistration first(u"clip", []() -> Owned<Element> { return std::make_unique<Panel>(); });
    // The standard kinds include "clip", which is taken. Registering them must fail as a whole and
    // take back those already entered, so that "node" is unknown below.
    EXPECT_THROW(StandardKinds(), NodeAlreadyRegistered);
    EXPECT_NE(dynamic_cast<Panel*>(create_element(u"clip").get()), nullptr);
    EXPECT_THROW(create_element(u"node"), NodeNotRegistered);
}

} // namespace
} // namespace kivrel::test
