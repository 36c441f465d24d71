/*
 * Checks the attribute lookups of Properties and the ways in which its skin is replaced. The tests
 * compile small skins from markup, load them into the fixture's bundle and read the values back. A
 * skin can also be loaded into a second bundle first and then be adopted. Neither way of loading
 * tells the subscribers; that takes a separate call.
 */
#include "engine/scene/properties.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/scene/skin_subscriber.h"
#include "support/scratch_home.h"
#include "support/test_skin.h"

namespace kivrel {
namespace {

// Registers with the bundle on construction, and turns the reload notice into a call of a function
// that the test supplies.
struct Subscriber : SkinSubscriber {
    Subscriber(Properties& bundle, std::function<void()> action) : SkinSubscriber(bundle), action(std::move(action)) {}
    void reload_skin(Properties& /*bundle*/) override { action(); }

    std::function<void()> action;
};

class PropertiesTest : public testing::Test {
protected:
    test::ScratchHome home;
    Properties bundle;
};

TEST_F(PropertiesTest, TheDpiScalesPointsButNotIntegersOrFallbacks) {
    // The scale steps up only at 192 and 384 dots per inch and stays whole in between: at 383 it
    // is still 2, so the stored -3,5 reads as -6,10. A fallback comes back exactly as the caller
    // gave it.
    for (const auto& [dpi, scale] : {std::pair{96, 1}, {191, 1}, {192, 2}, {383, 2}, {384, 4}, {800, 4}}) {
        test::load_test_skin(bundle, R"(<node name="N" border_min="-3,5" table_ratio="7"/>)", dpi);
        const ElementRecord& node = *bundle.find_node(u"N");
        EXPECT_EQ(bundle.get_point(node, u"border_min"), (Point{-3 * scale, 5 * scale})) << dpi;
        EXPECT_EQ(bundle.get_point(node, u"border_max", {-3, 5}), (Point{-3, 5})) << dpi;
        EXPECT_EQ(bundle.get_int(node, u"table_ratio"), 7) << dpi;
        EXPECT_EQ(bundle.get_int(node, u"border_min", -1), -1) << dpi;
    }
}

TEST_F(PropertiesTest, AnAdoptedSkinOutlivesTheTrialBundleAndLeavesTheTextsAlone) {
    test::load_test_language(bundle, "Yes=Да");
    test::load_test_skin(bundle, R"(<node name="Old"/>)");
    const std::u16string path = test::compile_test_skin(R"(<node name="New"/>)", "candidate");
    {
        Properties trial;
        ASSERT_TRUE(trial.load_skin(path, {.dpi = 192}));
        bundle.adopt_skin(trial);
    }
    // The trial bundle is destroyed by now, so what is read here must belong to the adopting
    // bundle. The scale shift of 1 came along with the skin, since 192 dots per inch doubles the
    // sizes.
    EXPECT_EQ(bundle.find_node(u"Old"), nullptr);
    EXPECT_EQ(bundle.get_string(*bundle.find_node(u"New"), u"id"), u"New");
    EXPECT_EQ(bundle.skin_path(), path);
    EXPECT_EQ(bundle.scale_shift(), 1);
    EXPECT_EQ(bundle.lookup(u"Yes"), u"Да");
}

TEST_F(PropertiesTest, SubscribersReloadInOrderOnlyWhenToldAndMayEndOneAnother) {
    std::string calls;
    std::unique_ptr<Subscriber> doomed;
    const Subscriber first(bundle, [&] {
        // The first subscriber destroys the second in the middle of the notification. The second
        // must then be skipped and the third still be reached, which gives "13".
        calls += '1';
        doomed.reset();
    });
    doomed = std::make_unique<Subscriber>(bundle, [&] { calls += '2'; });
    const Subscriber last(bundle, [&] { calls += '3'; });

    test::load_test_skin(bundle, "");
    EXPECT_EQ(calls, "");
    bundle.send_reload_skin();
    EXPECT_EQ(calls, "13");
}

} // namespace
} // namespace kivrel
