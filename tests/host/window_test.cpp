/*
 * Drives the host window through a test driver and checks what the program and a registered
 * witness see of it: screen facts, the picture, activation, closing and message boxes. A test
 * typically makes a change, runs a frame and takes the events gathered since the last look. Events
 * and notices wait until the gate opens, while a close request passes at once. A message box holds
 * up the thread that asks for it, so its handler is set before the box is shown.
 */
#include <atomic>
#include <csignal>
#include <thread>

#include <QApplication>
#include <QInputMethod>
#include <QResizeEvent>
#include <QWidget>

#include "host_test.h"
#include "platform/ui/dialog_parent.h"
#include "support/gui.h"
#include "support/surfaces.h"
#include "support/wait.h"

namespace kivrel::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

using WindowTest = HostTest;

TEST_F(WindowTest, ThePictureFollowsEverySizeAndTheDpiStays) {
    register_witness();
    show(red_);
    app_.open_gate();
    witness_.take_events();
    for (const Point size : {Point{501, 700}, Point{700, 501}}) {
        driver_.resize(size);
        driver_.frame();
        EXPECT_TRUE(driver_.grab() == filled(size, kRed));
        EXPECT_THAT(witness_.take_events(), ElementsAre("resolution"));
    }
    EXPECT_EQ(app_.get_screen_info(),
              (ScreenInfo{.width = 700, .height = 501, .orientation = Orientation::QuarterTurn, .dpi = 192}));

    QWidget& window = *platform::dialog_parent();
    // Neither a resize event with equal sizes nor the keyboard's signal alters width, height,
    // orientation or dpi, so no further "resolution" may follow.
    QResizeEvent same_size(window.size(), window.size());
    QCoreApplication::sendEvent(&window, &same_size);
    Q_EMIT QGuiApplication::inputMethod()->visibleChanged();
    driver_.frame();
    EXPECT_THAT(witness_.take_events(), IsEmpty()) << "nothing that the screen facts hold has changed";

    // At 192 dpi a skin unit takes two pixels, so a request for 100 pixels is raised to 240 * 2 =
    // 480.
    driver_.resize({100, 100});
    EXPECT_EQ(app_.client_size(), (Point{480, 480})) << "240 skin units each way";
}

TEST(WindowSettingTest, TheEnvironmentChoosesSizeAndDpi) {
    ScratchHome home;
    home.set_variable("QUILLBOOK_SCREEN", "240x320@96");
    start_gui();
    EXPECT_EQ(Application(u"Quillbook").get_screen_info(),
              (ScreenInfo{.width = 240, .height = 320, .orientation = Orientation::Upright, .dpi = 96}));
}

TEST_F(WindowTest, AMinimisedProgramTakesNoStepsUntilItIsBack) {
    show(red_);
    register_witness();
    app_.open_gate();
    app_.minimize();
    // Drops the steps taken before minimising, so that the next 500 ms are judged alone.
    red_.steps.clear();
    driver_.run_for(500ms);
    EXPECT_THAT(red_.steps, IsEmpty());
    EXPECT_THAT(witness_.take_events(), ElementsAre("deactivate"));

    app_.bring_to_front();
    driver_.frame();
    // The 500 ms away are not made up for: the first frame back gives a single step of 0.1.
    EXPECT_THAT(red_.steps, ElementsAre(0.1));
    EXPECT_THAT(witness_.take_events(), testing::Contains("activate"));
}

TEST_F(WindowTest, TheGateHoldsEventsAndNoticesAndThenGivesThemInOrder) {
    show(sheet_, Layer::Overlay);
    std::thread([&] { register_witness(); }).join();
    witness_.post_notice(1);
    driver_.frame();
    // Falls between the two notices, so the expected list shows that different kinds of event keep
    // their common order.
    driver_.resize({500, 700});
    witness_.post_notice(2);
    driver_.frame();
    show(red_);
    app_.pop_screen(sheet_, Animate::No);
    EXPECT_THAT(witness_.events, IsEmpty());

    // Minimises while the held events are being handed out. The "deactivate" that this causes must
    // line up behind "popped Sheet" instead of cutting in after "notice 1".
    witness_.on_notice = [&] { app_.minimize(); };
    app_.open_gate();
    EXPECT_THAT(witness_.take_events(),
                ElementsAre("notice 1", "resolution", "notice 2", "pushed Red", "popped Sheet", "deactivate"));
}

TEST_F(WindowTest, ACloseRequestPassesTheGateAndMayBeRefused) {
    register_witness();
    // The gate stays shut throughout, so the witness must be asked in spite of it.
    witness_.allows_close = false;
    driver_.close();
    EXPECT_TRUE(driver_.frame());
    EXPECT_FALSE(platform::dialog_parent()->isHidden());
    witness_.allows_close = true;
    driver_.close();
    EXPECT_TRUE(platform::dialog_parent()->isHidden()) << "gone from sight while the program ends";
    EXPECT_FALSE(driver_.frame());
}

TEST_F(WindowTest, ASignalEndsTheProgramEvenUnderADialog) {
    driver_.on_next_dialog([&](Dialog& dialog) {
        // Raised while show_message() still waits for an answer: one frame must both end the loop
        // and take the dialog down.
        std::raise(SIGTERM);
        EXPECT_FALSE(driver_.frame());
        EXPECT_FALSE(dialog.is_up());
    });
    app_.show_message(u"Hello", u"OK");
    EXPECT_FALSE(driver_.frame());
}

TEST_F(WindowTest, AMessageBoxComesToTheFrontInPlaceOfTheWindow) {
    driver_.on_next_dialog([&](Dialog&) {
        QWidget& box = *QApplication::activeModalWidget();
        box.showMinimized();
        app_.bring_to_front();
        EXPECT_FALSE(box.isMinimized());
    });
    app_.show_message(u"No skins", u"OK");
}

TEST_F(WindowTest, AnotherThreadWaitsForItsMessageBox) {
    std::atomic<bool> returned = false;
    driver_.on_next_dialog([&](Dialog& dialog) {
        EXPECT_EQ(dialog.title(), u"Quillbook");
        EXPECT_THAT(dialog.buttons(), ElementsAre(u"Закрыть"));
        EXPECT_FALSE(returned);
    });
    const std::jthread loader([&] {
        app_.show_message(u"No skins", u"Закрыть");
        returned = true;
    });
    // The loop has to keep turning here, because the loader's box is shown on this thread; joining
    // the loader first would leave both waiting.
    EXPECT_TRUE(driver_.run_until([&] { return returned.load(); }));
    EXPECT_THAT(driver_.dialogs_seen(), ElementsAre(u"No skins"));
}

TEST_F(WindowTest, TheEndOfTheLoopFreesAThreadThatWantsAMessageBox) {
    std::atomic<bool> started = false;
    std::thread waiting([&] {
        started = true;
        // The two calls cover a request left pending when the loop ends and one made afterwards.
        // If either stayed blocked, join() would hang.
        app_.show_message(u"Asked before the end, most likely", u"OK");
        app_.show_message(u"Asked after it", u"OK");
    });
    // Shows that the thread runs, not that its first call has been made, hence "most likely" in
    // the text.
    eventually([&] { return started.load(); });
    driver_.close();
    waiting.join();
    EXPECT_THAT(driver_.dialogs_seen(), IsEmpty());
}

} // namespace
} // namespace kivrel::test
