/*
 * Turns the calls of a test into Qt events on the main window and into turns of the application's
 * loop, on a clock that the test steps by hand. Input is delivered synchronously to the native
 * window, and Qt routes it from there to a widget. Modal dialogs take another path: an event
 * filter notices one being shown, and the dialog's own event loop then runs the answer that the
 * test queued beforehand. A Driver can be made before the Application, but frames and input need
 * one with its window.
 */
#include "support/driver.h"

#include <algorithm>
#include <map>
#include <utility>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "host/application.h"
#include "platform/system/qt_text.h"
#include "platform/ui/dialog_parent.h"
#include "platform/ui/text_editor.h"
#include "support/gui.h"
#include "support/wait.h"

namespace kivrel::test {
namespace {

using platform::Milliseconds;

QWidget& main_widget() {
    return *platform::dialog_parent();
}

// Events built by hand carry no time, so input gets the platform's tick count first. Sending
// rather than posting lets the caller pass a temporary, as the event is handled before this
// returns. The target is the QWindow and not the widget, which leaves Qt to find the receiver.
void send(QEvent&& event) {
    if (event.isInputEvent()) static_cast<QInputEvent&>(event).setTimestamp(platform::tick_count());
    QCoreApplication::sendEvent(main_widget().windowHandle(), &event);
}

// Points are in device pixels and Qt wants logical ones: at a ratio of 2, (100, 60) becomes (50,
// 30). `held` is the state after the event, so a release passes no button there, and a move has no
// changed button.
void send_mouse(QEvent::Type type, Point point, Qt::MouseButton changed, Qt::MouseButtons held) {
    const QPointF local = QPointF(point.x, point.y) / main_widget().devicePixelRatio();
    send(QMouseEvent(type, local, main_widget().mapToGlobal(local), changed, held, Qt::NoModifier));
}

/// The key of a desktop keyboard that gives this code; 0 when there is none.
int qt_key(KeyCode key) {
    static const std::map<KeyCode, int> named{
        {KeyCode::Shift, Qt::Key_Shift},   {KeyCode::Ctrl, Qt::Key_Control},
        {KeyCode::Alt, Qt::Key_Alt},       {KeyCode::Left, Qt::Key_Left},
        {KeyCode::Right, Qt::Key_Right},   {KeyCode::Up, Qt::Key_Up},
        {KeyCode::Down, Qt::Key_Down},     {KeyCode::Esc, Qt::Key_Escape},
        {KeyCode::Enter, Qt::Key_Return},  {KeyCode::Space, Qt::Key_Space},
        {KeyCode::Del, Qt::Key_Delete},    {KeyCode::Backspace, Qt::Key_Backspace},
        {KeyCode::Insert, Qt::Key_Insert}, {KeyCode::Home, Qt::Key_Home},
        {KeyCode::End, Qt::Key_End},       {KeyCode::PageDown, Qt::Key_PageDown},
        {KeyCode::PageUp, Qt::Key_PageUp}, {KeyCode::Tab, Qt::Key_Tab},
        {KeyCode::Star, Qt::Key_F8},       {KeyCode::ContextMenu, Qt::Key_Menu},
        {KeyCode::Hash, Qt::Key_F9},       {KeyCode::CallMake, Qt::Key_F3},
        {KeyCode::CallEnd, Qt::Key_F4},    {KeyCode::SoftLeft, Qt::Key_F1},
        {KeyCode::SoftRight, Qt::Key_F2},  {KeyCode::VolumeUp, Qt::Key_F6},
        {KeyCode::VolumeDown, Qt::Key_F7},
    };
    // Qt's codes for letters and digits are their upper-case ASCII values, so the first character
    // of the key's name serves as the code.
    if (KeyCode::A <= key && key <= KeyCode::Digit9) return key_code_name(key)->front();
    return named.contains(key) ? named.at(key) : 0;
}

// Only codes from the space to Z carry text, in lower case: the key A has code 65 and types "a".
// Qt's arrows and function keys lie far above Z, and the 0 of an unknown key lies below the space,
// so those type nothing.
QKeyEvent key_event(QEvent::Type type, KeyCode key, bool repeat = false) {
    const int code = qt_key(key);
    const bool types = Qt::Key_Space <= code && code <= Qt::Key_Z;
    return {type, code, Qt::NoModifier, types ? QString(QChar(code).toLower()) : QString(), repeat};
}

QImage window_image() {
    // Windowed output is painted by the next dispatch; the picture that it has asked for counts as shown.
    QCoreApplication::sendPostedEvents(&main_widget(), QEvent::UpdateRequest);
    return main_widget().screen()->grabWindow(main_widget().winId()).toImage();
}

// Filters the events of the whole application, so a dialog is noticed whoever opens it. It returns
// false throughout and so swallows nothing.
class DialogWatch final : public QObject {
public:
    explicit DialogWatch(std::function<void(QDialog&)> on_dialog) : on_dialog_(std::move(on_dialog)) {
        QCoreApplication::instance()->installEventFilter(this);
    }

private:
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* dialog =
            event->type() == QEvent::Show && !event->spontaneous() ? qobject_cast<QDialog*>(object) : nullptr;
        // The zero timer puts the callback off until an event loop runs again, which for a modal
        // dialog is its own, after the showing is complete. With the dialog as context, the timer
        // is dropped if the dialog is destroyed first.
        if (dialog != nullptr) QTimer::singleShot(0, dialog, [this, dialog] { on_dialog_(*dialog); });
        return false;
    }

    std::function<void(QDialog&)> on_dialog_;
};

} // namespace

// The GUI must be up before the watch is made, because the watch installs itself on the
// QCoreApplication instance.
Driver::Driver(platform::ManualClock& clock) : clock_(clock) {
    start_gui();
    dialog_watch_ = std::make_unique<DialogWatch>([this](QDialog& dialog) { answer(dialog); });
}

// Defined here because the header only declares QObject, and deleting the watch needs the complete
// type.
Driver::~Driver() = default;

// The clock moves first, so that what falls due within the step can happen in this very turn.
bool Driver::frame(Milliseconds step) {
    clock_.advance(step);
    return Application::instance()->turn();
}

// The last frame is cut to what is left: 25 ms runs as 10, 10 and 5. A duration of zero runs none.
void Driver::run_for(Milliseconds duration) {
    for (Milliseconds left = duration; left > Milliseconds{0}; left -= kFrame) frame(std::min(left, kFrame));
}

// Gives up after 6000 frames, a minute in steps of 10 ms. A redraw sets the count of quiet frames
// back to zero, so the three must be consecutive. A loop that has ended or a minimized window
// counts as settled at once.
bool Driver::settle() {
    constexpr int kQuietFrames = 3;
    int quiet = 0;
    for (auto left = std::chrono::minutes{1} / kFrame; left > 0 && quiet < kQuietFrames; --left) {
        if (!frame() || is_minimized()) return true;
        quiet = Application::instance()->needs_redraw(LastFrame::Include) ? 0 : quiet + 1;
    }
    return quiet == kQuietFrames;
}

bool Driver::run_until(const std::function<bool()>& condition) {
    return eventually([&] {
        frame();
        return condition();
    });
}

void Driver::press(Point point) {
    send_mouse(QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::LeftButton);
}

void Driver::move(Point point) {
    send_mouse(QEvent::MouseMove, point, Qt::NoButton, Qt::LeftButton);
}

void Driver::release(Point point) {
    send_mouse(QEvent::MouseButtonRelease, point, Qt::LeftButton, Qt::NoButton);
}

void Driver::tap(Point point) {
    press(point);
    frame();
    release(point);
}

void Driver::tap(const Element& element) {
    tap(element.position() + Point{element.width() / 2, element.height() / 2});
}

// A duration of 95 ms gives 9 steps, and one shorter than a frame still gives 1. Multiplying
// before dividing keeps short drags moving, since 5 pixels over 10 steps would otherwise advance
// by 0, and makes the last move land exactly on `to`. No frame passes between that move and the
// release.
void Driver::drag(Point from, Point to, Milliseconds duration) {
    const int steps = std::max(1, static_cast<int>(duration / kFrame));
    press(from);
    for (int step = 1; step <= steps; ++step) {
        frame();
        move(from + Point{(to.x - from.x) * step / steps, (to.y - from.y) * step / steps});
    }
    release(to);
}

void Driver::wheel(int notches) {
    const QPointF corner;
    send(QWheelEvent(corner, main_widget().mapToGlobal(corner), {}, {0, notches * QWheelEvent::DefaultDeltasPerStep},
                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false));
}

void Driver::key_down(KeyCode key) {
    send(key_event(QEvent::KeyPress, key));
}

// A repeat is a release and a press, both flagged as automatic, in this order so that the key ends
// up down. Call key_up() to end the series.
void Driver::key_repeat(KeyCode key) {
    for (const QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress}) send(key_event(type, key, true));
}

void Driver::key_up(KeyCode key) {
    send(key_event(QEvent::KeyRelease, key));
}

void Driver::key(KeyCode key) {
    key_down(key);
    key_up(key);
}

// Going through UCS-4 makes a character outside the basic plane one stroke instead of two halves.
// The key code is the upper-case character while the text keeps its case: "a" is sent as key 65
// with the text "a", without Shift.
void Driver::type(std::u16string_view text) {
    for (const char32_t character : platform::to_qt(text).toUcs4()) {
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            const auto key = static_cast<int>(QChar::toUpper(character));
            send(QKeyEvent(type, key, Qt::NoModifier, QString::fromUcs4(&character, 1)));
        }
    }
}

void Driver::compose(std::u16string_view text) {
    QInputMethodEvent event;
    event.setCommitString(platform::to_qt(text));
    QCoreApplication::sendEvent(main_widget().windowHandle()->focusObject(), &event);
}

// The cast gives null both when nothing has the focus and when another kind of widget has it. An
// open but empty box gives an empty string, not none.
std::optional<std::u16string> Driver::text_box() const {
    const auto* editor = dynamic_cast<const platform::TextEditor*>(main_widget().focusWidget());
    return editor != nullptr ? std::optional(platform::from_qt(editor->content())) : std::nullopt;
}

void Driver::resize(Point size) {
    main_widget().resize(QSize(size.x, size.y) / main_widget().devicePixelRatio());
}

void Driver::activate() {
    main_widget().showNormal();
    QEvent focus_gained(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&main_widget(), &focus_gained);
}

void Driver::close() {
    send(QCloseEvent());
}

bool Driver::is_minimized() const {
    return main_widget().isMinimized();
}

MemorySurface Driver::grab() const {
    // Qt's own conversion runs on threads whose locks the thread sanitizer cannot see.
    const QImage image = window_image();
    MemorySurface pixels({image.width(), image.height()});
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.scanLine(y));
        std::transform(row, row + image.width(), pixels.row(y), [](QRgb rgb) {
            return to_565({.r = static_cast<std::uint8_t>(qRed(rgb)),
                           .g = static_cast<std::uint8_t>(qGreen(rgb)),
                           .b = static_cast<std::uint8_t>(qBlue(rgb))});
        });
    }
    return pixels;
}

void Driver::save_screenshot(const std::filesystem::path& png) const {
    window_image().save(QString::fromStdString(png));
}

// The text is recorded before the answer runs, since the answer may change or close the dialog.
// The answer leaves the queue before it is called, because it may run frames that bring up another
// dialog, which must then get the next answer.
void Driver::answer(QDialog& dialog) {
    Dialog seen(dialog);
    dialogs_seen_.push_back(seen.text());
    if (!answers_.empty()) {
        const auto next_answer = std::move(answers_.front());
        answers_.pop_front();
        next_answer(seen);
    }
    // The call that opened the dialog stays blocked while it is up, so one that is still visible
    // is rejected here.
    if (dialog.isVisible()) dialog.reject();
}

} // namespace kivrel::test
