#include "engine/widgets/list_element.h"
#include "host_test.h"

namespace kivrel::test {
namespace {

using namespace std::chrono_literals;

using ScreenStackTest = HostTest;

constexpr Point kLeft{10, 300};
constexpr Point kRight{470, 300};
constexpr Point kOnSheet{240, 600};
constexpr Pixel kHalfRed = 0x7800;

TEST_F(ScreenStackTest, AnEmptyStackIsBlackAndTakesInput) {
    EXPECT_FALSE(app_.pop_screen(red_, Animate::Yes));
    show(red_);
    EXPECT_TRUE(app_.pop_screen(red_, Animate::Yes));
    driver_.tap(kLeft);
    driver_.settle();
    EXPECT_EQ(pixel_at(kLeft), 0);
    EXPECT_TRUE(app_.on_key({}) && app_.on_char(u"a") && app_.on_pointer_button({}));
}

TEST_F(ScreenStackTest, AFullScreenSlidesInAndOutAndIsNotUpdatedMeanwhile) {
    show(red_);
    app_.push_screen(green_, Layer::FullScreen, Animate::Yes);
    driver_.run_for(100ms);
    EXPECT_EQ(pixel_at(kLeft), kRed);
    EXPECT_EQ(pixel_at(kRight), kGreen);
    EXPECT_THAT(green_.steps, testing::IsEmpty());
    driver_.settle();
    EXPECT_EQ(pixel_at(kLeft), kGreen);
    EXPECT_FALSE(red_.visible());

    app_.pop_screen(green_, Animate::Yes);
    driver_.run_for(100ms);
    EXPECT_EQ(pixel_at(kLeft), kRed);
    EXPECT_EQ(pixel_at(kRight), kGreen);
    driver_.settle();
    EXPECT_EQ(pixel_at(kRight), kRed);
    EXPECT_FALSE(green_.visible());
}

TEST_F(ScreenStackTest, ATransitionThatIsUndoneRunsBackFromWhereItIs) {
    constexpr Point kMiddle{240, 300};
    show(red_);
    app_.push_screen(green_, Layer::FullScreen, Animate::Yes);
    driver_.run_for(50ms);
    app_.pop_screen(green_, Animate::Yes);
    driver_.frame();
    EXPECT_EQ(pixel_at(kMiddle), kRed);
    EXPECT_EQ(pixel_at(kRight), kGreen);

    app_.push_screen(green_, Layer::FullScreen, Animate::Yes);
    driver_.run_for(70ms);
    EXPECT_EQ(pixel_at(kMiddle), kGreen);
    EXPECT_EQ(pixel_at(kLeft), kRed);
}

TEST_F(ScreenStackTest, AnOverlaysBackdropDarkensInEightFramesAndBrightensBack) {
    show(red_);
    const int paints = red_.paints;
    app_.push_screen(sheet_, Layer::Overlay, Animate::Yes);
    driver_.run_for(8 * Driver::kFrame);
    EXPECT_GT(pixel_at(kLeft), kHalfRed);
    driver_.frame();
    EXPECT_EQ(pixel_at(kLeft), kHalfRed);
    EXPECT_EQ(pixel_at(kOnSheet), kBlue);
    EXPECT_EQ(red_.paints, paints + 1);

    app_.pop_screen(sheet_, Animate::Yes);
    driver_.frame();
    EXPECT_EQ(pixel_at(kOnSheet), kHalfRed);
    driver_.run_for(8 * Driver::kFrame);
    EXPECT_EQ(pixel_at(kOnSheet), kRed);
}

TEST_F(ScreenStackTest, AFullScreenPushedOverAnOverlayIsBrightFromItsFirstFrame) {
    show(red_);
    for (const Animate animate : {Animate::No, Animate::Yes}) {
        show(sheet_, Layer::Overlay);
        app_.push_screen(green_, Layer::FullScreen, animate);
        driver_.frame();
        EXPECT_EQ(pixel_at(kRight), kGreen);
        if (animate == Animate::Yes) {
            EXPECT_EQ(pixel_at(kLeft), kHalfRed) << "the slide starts from what was seen";
            EXPECT_EQ(pixel_at(kOnSheet), kBlue);
        } else {
            EXPECT_EQ(pixel_at(kLeft), kGreen);
        }
        app_.pop_screen(green_, Animate::No);
        app_.pop_screen(sheet_, Animate::No);
        driver_.settle();
    }
}

TEST_F(ScreenStackTest, AnOverlayThatComesBackIsStillOverTheFullScreenBelow) {
    Probe upper_sheet;
    const std::function<void()> ways_to_be_covered[] = {
        [&] { show(upper_sheet, Layer::Overlay); },
        [&] { show(green_); },
        [&] { app_.push_screen(green_, Layer::FullScreen, Animate::Yes); },
    };
    show(red_);
    show(sheet_, Layer::Overlay);
    for (const auto& cover : ways_to_be_covered) {
        for (const Animate animate : {Animate::No, Animate::Yes}) {
            cover();
            app_.pop_screen(*app_.top_screen(), animate);
            driver_.settle();
            EXPECT_EQ(pixel_at(kLeft), kHalfRed);
            EXPECT_EQ(pixel_at(kOnSheet), kBlue);
        }
    }
}

class RedRows : public ListAdapter {
public:
    explicit RedRows(const Properties& skin) : skin_(skin) {}

    void on_item_click(ListElement& /*list*/, int /*index*/) override {}
    Owned<ListItem> create_item(ListElement& /*list*/, int /*index*/) override {
        Owned<ListItem> row = std::make_unique<ListItem>();
        load_node(*row, skin_, u"Row");
        return row;
    }

private:
    const Properties& skin_;
};

TEST_F(ScreenStackTest, ABackdropFollowsTheWindowsSizeWithTheRowsOfItsList) {
    Properties skin;
    load_test_skin(skin, R"(<node name="List"><vlist id="list"/></node>
                            <node name="Row" height="50"><color color="#ff0000"/></node>)");
    RedRows rows(skin);
    Panel screen;
    load_node(screen, skin, u"List");
    bind_element<ListElement>(screen, u"list").set_adapter(&rows);
    bind_element<ListElement>(screen, u"list").set_item_count(100);
    show(screen);
    show(sheet_, Layer::Overlay);

    driver_.resize({600, 790});
    driver_.frame();
    EXPECT_EQ(pixel_at(kLeft), kHalfRed);
    EXPECT_EQ(pixel_at({590, 680}), kHalfRed);
}

TEST_F(ScreenStackTest, AScreenIsOnTheStackOnce) {
    show(red_);
    show(green_);
    show(green_);
    show(red_);
    EXPECT_EQ(pixel_at(kLeft), kRed);
    EXPECT_TRUE(app_.pop_screen(red_, Animate::No));
    EXPECT_TRUE(app_.pop_screen(green_, Animate::No));
    EXPECT_EQ(app_.top_screen(), nullptr);
}

TEST_F(ScreenStackTest, PoppingALowerScreenLeavesTheTopAlone) {
    show(green_);
    show(red_);
    EXPECT_TRUE(app_.pop_screen(green_, Animate::Yes));
    driver_.frame();
    EXPECT_EQ(app_.top_screen(), &red_);
    EXPECT_EQ(pixel_at(kRight), kRed);
}

TEST_F(ScreenStackTest, AScreenThatIsDestroyedDropsOut) {
    show(red_);
    auto doomed = std::make_unique<Probe>();
    load_node(*doomed, skin_, u"Green");
    app_.push_screen(*doomed, Layer::FullScreen, Animate::Yes);
    doomed.reset();
    driver_.tap(kLeft);
    EXPECT_EQ(pixel_at(kRight), kRed);
}

TEST_F(ScreenStackTest, TheFrameTimeShowsOnlyWithTheLog) {
    show(red_);
    EXPECT_EQ(pixel_at({1, 1}), kRed);
    enable_log();
    app_.request_redraw();
    driver_.settle();
    EXPECT_EQ(pixel_at({1, 1}), kHalfRed);
    EXPECT_EQ(pixel_at({1, 20}), kRed);

    const std::pair<double, Color> colors[] = {
        {5, {64, 255, 64}}, {25, {111, 255, 64}}, {40, {255, 255, 64}}, {50, {255, 159, 64}}, {900, {255, 64, 64}}};
    for (const auto& [mean, color] : colors) EXPECT_EQ(FrameTimeOverlay::color_for(mean), color) << mean;
    EXPECT_THAT(platform::to_utf8(FrameTimeOverlay::text_for(16.68, FrameKind::Unchanged)),
                testing::MatchesRegex(R"(\[16\.6 ms\] [0-9]+ Kp)"));
}

} // namespace
} // namespace kivrel::test
