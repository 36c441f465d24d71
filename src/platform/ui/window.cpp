/*
 * Opens the main window on a `ScreenWidget` and converts between Qt's logical pixels and the
 * physical pixels that callers use. The constructor settles the size and dpi first, from the
 * settings or the desktop, then sizes the widget. Termination signals reach the listener through
 * the message queue.
 */
#include "platform/ui/window.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QDialog>
#include <QInputMethod>
#include <QScreen>

#include "platform/system/failure.h"
#include "platform/system/qt_text.h"
#include "platform/ui/close_signals.h"
#include "platform/ui/screen_widget.h"

namespace kivrel::platform {
namespace {

constexpr QSize kUsualSize{480, 640};

// Tries the highest dpi first and takes the first whose least side fits the shorter side of
// `size`, so 480 by 640 is judged by its 480.
int largest_dpi_for(QSize size) {
    for (const int dpi : {4 * kLeastDpi, 2 * kLeastDpi}) {
        if (std::min(size.width(), size.height()) >= least_side(dpi)) return dpi;
    }
    return kLeastDpi;
}

ScreenSetting initial_screen() {
    const QScreen* desktop = QGuiApplication::primaryScreen();
    if (desktop == nullptr) fail("cannot open a window: the display has no screen");
    if (settings().screen) return *settings().screen;
    const QSize room = desktop->availableSize() * desktop->devicePixelRatio();
    // The lower limit is applied last, so it wins on a tiny desktop. A work area of 1024 by 600
    // first cuts 480 by 640 down to 480 by 600.
    const QSize size = kUsualSize.boundedTo(room).expandedTo({least_side(kLeastDpi), least_side(kLeastDpi)});
    return {size.width(), size.height(), largest_dpi_for(size)};
}

} // namespace

Window::Window(MessageQueue& queue, std::u16string_view title, WindowListener& listener, InputListener& input) {
    const ScreenSetting screen = initial_screen();
    dpi_ = screen.dpi;
    widget_ = std::make_unique<ScreenWidget>(queue, listener, input);
    // Rounds up so that the least size is never undercut: at a ratio of 2, 481 physical pixels
    // become 241 logical ones, not 240.
    const auto logical = [&](int pixels) { return static_cast<int>(std::ceil(pixels / widget_->devicePixelRatio())); };
    widget_->setWindowTitle(to_qt(title));
    widget_->setMinimumSize(logical(least_side(dpi_)), logical(least_side(dpi_)));
    widget_->setMaximumSize(logical(kLargestSide), logical(kLargestSide));
    widget_->resize(logical(screen.width), logical(screen.height));
    // The handler holds `queue` and `listener` by reference, so both must outlive the window.
    close_signals_ =
        std::make_unique<CloseSignals>([&queue, &listener] { queue.deliver([&] { listener.on_close_request(); }); });
}

Window::~Window() = default;

ScreenSetting Window::screen() const {
    const QSize size = widget_->size() * widget_->devicePixelRatio();
    return {size.width(), size.height(), dpi_};
}

int Window::covered_height() const {
    const QInputMethod* keyboard = QGuiApplication::inputMethod();
    const QRect covered = keyboard->keyboardRectangle().toRect() & widget_->rect();
    // A keyboard area that starts at the window's very top counts as covering nothing. Otherwise,
    // in a window 640 high with the keyboard from 400 down and a ratio of 2, the result is 480.
    if (!keyboard->isVisible() || covered.isEmpty() || covered.top() == 0) return 0;
    return qRound((widget_->height() - covered.top()) * widget_->devicePixelRatio());
}

void Window::set_frame(const Frame& frame) {
    widget_->set_frame(frame);
}

void Window::present() {
    widget_->repaint();
}

void Window::invalidate() {
    widget_->update();
}

void Window::show() {
    widget_->open();
}

void Window::hide() {
    widget_->hide();
}

void Window::minimize() {
    widget_->showMinimized();
}

void Window::bring_to_front() {
    QWidget* dialog = QApplication::activeModalWidget();
    QWidget& front = dialog != nullptr ? *dialog : *widget_;
    // A message box is recognised by having the window's own title. Without a modal dialog the
    // window is compared with itself and passes.
    if (front.windowTitle() != widget_->windowTitle()) return;
    front.setWindowState(front.windowState() & ~Qt::WindowMinimized);
    front.raise();
    front.activateWindow();
}

void Window::reject_dialogs() {
    for (QDialog* dialog : widget_->findChildren<QDialog*>()) {
        if (dialog->isVisible()) dialog->reject();
    }
}

} // namespace kivrel::platform
