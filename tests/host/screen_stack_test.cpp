#include "engine/widgets/list_element.h"
#include "host_test.h"
#include "utility/numbers.h"

namespace kivrel::test {
namespace {

using namespace std::chrono_literals;

using ScreenStackTest = HostTest;

constexpr Point kLeft{10, 300};
constexpr Point kRight{470, 300};
constexpr Point kOnSheet{240, 600};
constexpr Pixel kHalfRed = 0x7800;

TEST_F(ScreenStackTest, AnEmptyStackIsBlackAndTakesInput) {
    register_witness();
    app_.open_gate();
    EXPECT_FALSE(app_.pop_screen(red_, Animate::Yes));
    show(red_);
    EXPECT_FALSE(app_.pop_screen(green_, Animate::Yes));
    EXPECT_TRUE(app_.pop_screen(red_, Animate::Yes));
    EXPECT_THAT(witness_.take_events(), testing::ElementsAre("pushed Red", "popped Red"));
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

TEST_F(ScreenStackTest, AnOverlaysBackdropDarkensOnlyOnceTheTransitionToItHasEnded) {
    show(red_);
    show(sheet_, Layer::Overlay);
    show(green_);
    app_.pop_screen(green_, Animate::Yes);
    int frames = 0;
    while (pixel_at(kRight) == kGreen && frames < 100) {
        driver_.frame();
        ++frames;
    }
    ASSERT_GT(frames, 8) << "the slide must outlast the darkening for this test to tell";
    driver_.frame();
    EXPECT_GT(pixel_at(kLeft), kHalfRed) << "the backdrop starts bright";
    driver_.run_for(8 * Driver::kFrame);
    EXPECT_EQ(pixel_at(kLeft), kHalfRed);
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

TEST_F(ScreenStackTest, AnOverlayComesAndComesBackThroughItsOwnTransition) {
    Probe drawer;
    load_node(drawer, skin_, u"Drawer");
    const std::function<void()> ways_to_come[] = {
        [&] {
            drawer.set_visible(false);
            app_.push_screen(drawer, Layer::Overlay, Animate::No);
        },
        [&] {
            show(sheet_, Layer::Overlay);
            app_.pop_screen(sheet_, Animate::No);
        },
        [&] {
            show(green_);
            app_.pop_screen(green_, Animate::No);
        },
    };
    show(red_);
    for (const auto& come : ways_to_come) {
        come();
        driver_.frame();
        EXPECT_NE(pixel_at(kOnSheet), kBlue) << "still on its way";
        driver_.settle();
        EXPECT_EQ(pixel_at(kOnSheet), kBlue);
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
    show(sheet_);
    EXPECT_EQ(pixel_at(kLeft), 0);
    show(sheet_, Layer::Overlay);
    EXPECT_EQ(pixel_at(kLeft), kHalfRed) << "the top screen again, but as an overlay";
    app_.pop_screen(sheet_, Animate::No);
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

/// Text is drawn with the opacity bit, which the screens of these tests lack.
Rect bounds_of_text(const MemorySurface& surface) {
    Rect bounds{surface.width(), surface.height(), 0, 0};
    for (int y = 0; y < surface.height(); ++y) {
        for (int x = 0; x < surface.width(); ++x) {
            if ((surface.row(y)[x] & kOpacityBit) == 0) continue;
            bounds = {std::min(bounds.left, x), std::min(bounds.top, y), std::max(bounds.right, x + 1),
                      std::max(bounds.bottom, y + 1)};
        }
    }
    return bounds;
}

bool shows(const MemorySurface& surface, Pixel pixel) {
    for (int y = 0; y < surface.height(); ++y) {
        if (std::ranges::count(surface.row(y), surface.row(y) + surface.width(), pixel) > 0) return true;
    }
    return false;
}

TEST_F(ScreenStackTest, WithTheLogTheMeanTimeOfRecentFramesShowsInItsColourInTheCorner) {
    show(red_);
    EXPECT_EQ(pixel_at({1, 1}), kRed);
    enable_log();
    const std::pair<platform::Milliseconds, Color> frame_times[] = {
        {40ms, {255, 255, 64}}, {25ms, {111, 255, 64}}, {10ms, {64, 255, 64}}, {70ms, {255, 64, 64}}};
    for (const auto& [frame_time, color] : frame_times) {
        for (int frame = 0; frame < 30; ++frame) {
            red_.request_repaint();
            driver_.frame(frame_time);
        }
        const MemorySurface shown = driver_.grab();
        EXPECT_TRUE(shows(shown, to_565(color) | kOpacityBit)) << frame_time.count() << " ms";
        const Rect text = bounds_of_text(shown);
        EXPECT_NEAR(text.left + text.right, 160, 2) << "centred in a box 160 wide";
        for (const Point shaded : {Point{0, 0}, Point{149, 19}}) EXPECT_EQ(shown.row(shaded.y)[shaded.x], kHalfRed);
        for (const Point bright : {Point{150, 0}, Point{0, 20}}) EXPECT_EQ(shown.row(bright.y)[bright.x], kRed);
        driver_.settle();
    }

    const std::u16string memory = u" " + format_int(get_render_memory() / 1000) + u" Kp";
    EXPECT_EQ(FrameTimeOverlay::text_for(16.68, FrameKind::Changed), u"16.6 ms" + memory);
    EXPECT_EQ(FrameTimeOverlay::text_for(16.68, FrameKind::Unchanged), u"[16.6 ms]" + memory);
    EXPECT_EQ(FrameTimeOverlay::color_for(50), (Color{255, 159, 64}));
}

} // namespace
} // namespace kivrel::test
