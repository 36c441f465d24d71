/*
 * Turns the window's Qt events into calls to the input reader and the window listener, and paints
 * the current frame. Calls made from event handlers go through the queue's `deliver`, so an
 * exception from a listener does not pass through Qt. `open` must come before window events are
 * followed, because they count only once the native window exists.
 */
#include "platform/ui/screen_widget.h"

#include <utility>

#include <QGuiApplication>
#include <QInputMethod>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>

#include "platform/ui/dialog_parent.h"
#include "platform/ui/frame_painter.h"

namespace kivrel::platform {

ScreenWidget::ScreenWidget(MessageQueue& queue, WindowListener& listener, InputListener& input)
    : queue_(queue), listener_(listener), input_(input) {
    setObjectName(kMainWidgetName);
    // Qt then does not clear the background, so `paintEvent` has to cover the whole exposed region
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_InputMethodEnabled);
    // Letters filter the list as they come, so an input method must not keep them back to guess at the word.
    setInputMethodHints(Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
}

ScreenWidget::~ScreenWidget() {
    // Taking the window down takes the on-screen keyboard down, which nobody is left to hear of.
    QGuiApplication::inputMethod()->disconnect(this);
}

void ScreenWidget::open() {
    setFocus();
    show();
    // The native window exists only after `show`, so the filter and the connections below cannot
    // be set up in the constructor.
    windowHandle()->installEventFilter(this);

    const auto settings_changed = [this] { queue_.deliver([&] { listener_.on_settings_changed(); }); };
    connect(windowHandle(), &QWindow::screenChanged, this, settings_changed);
    connect(QGuiApplication::inputMethod(), &QInputMethod::keyboardRectangleChanged, this, settings_changed);
    connect(QGuiApplication::inputMethod(), &QInputMethod::visibleChanged, this, settings_changed);
}

bool ScreenWidget::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::Wheel:
        // Input ends here: it is accepted and not handed to `QWidget`, so Qt's own handling, such
        // as Tab moving the focus, does not take place.
        event->accept();
        queue_.deliver([&] { read_input(*event); });
        return true;
    case QEvent::Close:
        // An ignored close event leaves the window open; whether to end is up to the listener.
        event->ignore();
        queue_.deliver([&] { listener_.on_close_request(); });
        return true;
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::WindowStateChange:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    case QEvent::WindowBlocked:
    case QEvent::WindowUnblocked:
        // While the widget is being set up there may be no native window yet, and such early
        // events are not reported.
        if (windowHandle() != nullptr) queue_.deliver([&] { follow_window(*event); });
        return QWidget::event(event);
    default: return QWidget::event(event);
    }
}

/// When the system takes a touch away, say for a gesture of its own, Qt follows up with a release that would click.
bool ScreenWidget::eventFilter(QObject* /*window*/, QEvent* event) {
    if (event->type() == QEvent::TouchCancel) queue_.deliver([&] { input_.cancel_pen(); });
    // Only watches: the event goes on to the window as usual.
    return false;
}

void ScreenWidget::read_input(QEvent& event) {
    switch (event.type()) {
    case QEvent::KeyPress: {
        const auto& press = static_cast<QKeyEvent&>(event);
        if (press.key() != Qt::Key_Help) return input_.key_pressed(press);
        // A held key sends repeated presses, but help is asked for once. The repeats are swallowed
        // and do not reach the input reader.
        if (!press.isAutoRepeat()) listener_.on_help();
        return;
    }
    case QEvent::KeyRelease: return input_.key_released(static_cast<QKeyEvent&>(event));
    case QEvent::InputMethod: return input_.text_entered(static_cast<QInputMethodEvent&>(event).commitString());
    case QEvent::Wheel: return input_.wheel_turned(static_cast<QWheelEvent&>(event));
    default: return input_.mouse_used(static_cast<QMouseEvent&>(event), devicePixelRatio());
    }
}

void ScreenWidget::follow_window(const QEvent& event) {
    switch (event.type()) {
    case QEvent::Resize: return listener_.on_settings_changed();
    case QEvent::WindowActivate:
        // A window out of view is not reported as active; `follow_visibility` reports it when it
        // comes into view.
        if (in_view_) listener_.on_activate();
        return;
    case QEvent::WindowDeactivate: return input_.cancel_pen();
    // A modal dialog takes the input from here on, so the release of a pen that is down may not
    // arrive. The pen is lifted before the listener hears of the dialog.
    case QEvent::WindowBlocked: input_.cancel_pen(); return listener_.on_dialog(true);
    case QEvent::WindowUnblocked: return listener_.on_dialog(false);
    default: return follow_visibility();
    }
}

void ScreenWidget::follow_visibility() {
    const bool in_view = !isHidden() && !isMinimized();
    // Show, hide and state events may overlap for one change, so only a real switch is passed on.
    // The flag starts as true, hence the first showing is not reported as an activation.
    if (std::exchange(in_view_, in_view) == in_view) return;
    if (in_view) return listener_.on_activate();
    input_.cancel_pen();
    listener_.on_deactivate();
}

void ScreenWidget::paintEvent(QPaintEvent* event) {
    // The frame is measured in physical pixels and Qt paints in logical ones: at a ratio of 2, a
    // frame of 480 by 640 covers 240 by 320.
    const QRect area(QPoint(), QSize(frame_.width, frame_.height) / devicePixelRatio());
    QPainter painter(this);
    // A window larger than the frame gets black around it, since nothing else fills that part.
    for (const QRect& bare : event->region() - area) painter.fillRect(bare, Qt::black);
    paint_frame(painter, frame_, event->rect());
}

} // namespace kivrel::platform
