/*
 * Sends keys, text, wheel turns and pen events into the application's window and reads from the
 * top screen what arrived, in order. Most input goes through the driver; where a test needs
 * details such as a scan code, a modifier or a repeat flag, it builds the Qt event itself. Two
 * screens are stacked for every test, and the covered one must stay without events to the end.
 */
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

#include "host_test.h"
#include "platform/ui/dialog_parent.h"

namespace kivrel::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class InputTest : public HostTest {
protected:
    InputTest() {
        show(green_);
        show(red_);
    }

    // Checked in the destructor, so that it holds for every test of the fixture; the members of
    // the base class are still alive at this point.
    ~InputTest() override { EXPECT_THAT(green_.take_events(), testing::IsEmpty()) << "only the top screen gets input"; }

    // Delivered synchronously to the native window, so the effects can be checked right after the
    // call.
    static void send(QEvent&& event) { QCoreApplication::sendEvent(platform::dialog_parent()->windowHandle(), &event); }
};

TEST_F(InputTest, EveryKeyOfTheDeviceCanBeStruck) {
    // Relies on VolumeDown having the highest code: a key numbered after it would go untested.
    for (int code = 1; code <= static_cast<int>(KeyCode::VolumeDown); ++code) {
        const auto key = static_cast<KeyCode>(code);
        if (key == KeyCode::Slide) continue;
        driver_.key(key);
        // Esc reaches the screen as Backspace; every other key keeps its own name.
        const std::string name = platform::to_utf8(*key_code_name(key == KeyCode::Esc ? KeyCode::Backspace : key));
        const Events events = red_.take_events();
        ASSERT_FALSE(events.empty()) << name;
        // Only the ends are compared, because a key that types a character puts its text between
        // them.
        EXPECT_EQ(events.front(), name + " down");
        EXPECT_EQ(events.back(), name + " up");
    }
}

TEST_F(InputTest, AHeldKeyRepeatsButASoftKeyDoesNot) {
    for (const KeyCode key : {KeyCode::Down, KeyCode::SoftLeft}) {
        driver_.key_down(key);
        driver_.key_repeat(key);
        driver_.key_up(key);
    }
    driver_.key_up(KeyCode::Enter); // went down in some other window
    EXPECT_THAT(red_.take_events(),
                ElementsAre("Down down", "Down repeat", "Down up", "SOFT_LEFT down", "SOFT_LEFT up"));
}

// On a French keyboard, Shift turns the key "&" into "1".
TEST_F(InputTest, AKeyGoesUpAsItWentDownThoughShiftHasChangedItsMeaning) {
    // The release names another key than the press, so only the scan code ties the two together.
    // Reporting the key of the release would leave 1 held down for good.
    constexpr quint32 kScanCode = 10;
    send(QKeyEvent(QEvent::KeyPress, Qt::Key_1, Qt::ShiftModifier, kScanCode, 0, 0));
    send(QKeyEvent(QEvent::KeyRelease, Qt::Key_Ampersand, Qt::NoModifier, kScanCode, 0, 0));
    EXPECT_THAT(red_.take_events(), ElementsAre("1 down", "1 up"));
}

TEST_F(InputTest, CharactersArriveWholeAndOneAtATime) {
    driver_.type(u"a");
    EXPECT_THAT(red_.take_events(), ElementsAre("A down", "'a'", "A up"));

    driver_.type(u"*#+ж😀");
    driver_.compose(u"𠮷 \uFEFF田");
    Events texts = red_.take_events();
    // Characters without a key of their own come with events for the key None, which do not matter
    // here.
    std::erase_if(texts, [](const std::string& event) { return event.starts_with("None"); });
    // Characters outside the 16-bit range, such as the emoji, must not be split into their two
    // surrogates, and a composed string is taken apart into its characters.
    EXPECT_THAT(texts, ElementsAre("'*'", "'#'", "'+'", "'ж'", "'😀'", "'𠮷'", "' '", "'\uFEFF'", "'田'"));
}

TEST_F(InputTest, ControlCharactersAndShortcutsAreNoText) {
    send(QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r"));
    send(QKeyEvent(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, "\x7f"));
    send(QKeyEvent(QEvent::KeyPress, Qt::Key_1, Qt::AltModifier, "1"));
    // The keys themselves still arrive. No release was sent, so there are no up events.
    EXPECT_THAT(red_.take_events(), ElementsAre("Enter down", "Del down", "1 down"));
}

TEST_F(InputTest, TheListenerMayTakeKeysButNotSoftKeysOrTextAndNotBeforeTheHandOver) {
    register_witness();
    witness_.takes_keys = true;
    driver_.key(KeyCode::Up);
    app_.open_gate();
    driver_.key(KeyCode::A);
    driver_.key(KeyCode::SoftRight);
    // Up passes although the listener takes keys, since the gate was still closed. Of A only the
    // text is left, and the soft key comes through whole.
    EXPECT_THAT(red_.take_events(), ElementsAre("Up down", "Up up", "'a'", "SOFT_RIGHT down", "SOFT_RIGHT up"));

    // The second press is a repeat, and must not ask for help again.
    for (const bool repeat : {false, true}) send(QKeyEvent(QEvent::KeyPress, Qt::Key_Help, Qt::NoModifier, {}, repeat));
    EXPECT_THAT(witness_.take_events(), ElementsAre("help"));
}

TEST_F(InputTest, TheWheelIsAJogDialThatAddsUpSmallTurns) {
    driver_.wheel(-2);
    // A full notch is 120, so the third turn of 40 completes one stroke of Up; the fourth leaves
    // 40 over and sends nothing.
    for (int third = 0; third < 4; ++third) {
        send(QWheelEvent({}, {}, {}, {0, 40}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false));
    }
    EXPECT_THAT(red_.take_events(), ElementsAre("Down down", "Down up", "Down down", "Down up", "Up down", "Up up"));
}

TEST_F(InputTest, ThePenIsFollowedOutOfTheWindow) {
    driver_.press({10, 20});
    const int pressed_at = red_.pointer_time;
    driver_.run_for(70ms);
    // Another button goes up while the left one is still held, which must not end the press.
    send(QMouseEvent(QEvent::MouseButtonRelease, {}, {}, Qt::RightButton, Qt::LeftButton, Qt::NoModifier));
    driver_.move({-5, 700});
    driver_.release({-6, 701});
    EXPECT_THAT(red_.take_events(), ElementsAre("press 10,20", "move -5,700", "release -6,701"));
    EXPECT_EQ(red_.pointer_time - pressed_at, 70);
}

TEST_F(InputTest, APressThatIsTakenAwayEndsOnceAsCancelled) {
    // Each of these ends the press by itself: a dialog, a cancelled touch and the window being
    // minimized.
    const std::function<void()> interruptions[] = {
        [&] { app_.show_message(u"Hello", u"OK"); },
        [&] { send(QTouchEvent(QEvent::TouchCancel, QPointingDevice::primaryPointingDevice())); },
        [&] { app_.minimize(); },
    };
    for (const auto& interrupt : interruptions) {
        driver_.press({1, 2});
        interrupt();
        // The press is over by now, so this release must not reach the screen as a second end. The
        // cancel before it carries a position far outside any screen.
        driver_.release({1, 2});
        EXPECT_THAT(red_.take_events(), ElementsAre("press 1,2", "cancel -1000000,-1000000"));
    }
}

TEST_F(InputTest, KeysAreLogged) {
    enable_log();
    driver_.key(KeyCode::Digit7);
    driver_.key_down(KeyCode::SoftLeft);
    // The tick count varies from run to run, hence a pattern. A soft key is logged as a hot key
    // and not as a key press.
    EXPECT_THAT(read_log(), testing::ContainsRegex("WM_KEYDOWN = 55\\(7\\) lParam=1 ticks=[0-9]+\nWM_CHAR=7 lParam=.*\n"
                                                   "WM_KEYUP = 55\\(7\\) .*\nWM_HOTKEY = 112\\(SOFT_LEFT\\) "));
}

} // namespace
} // namespace kivrel::test
