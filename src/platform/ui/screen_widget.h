#pragma once

// For the layer's own source files only.

#include <QWidget>

#include "platform/ui/input_reader.h"
#include "platform/ui/window.h"

namespace kivrel::platform {

/// The widget behind `Window`: paints the frame, and tells the listeners what happens to it.
class ScreenWidget final : public QWidget {
public:
    ScreenWidget(MessageQueue& queue, WindowListener& listener, InputListener& input);
    ~ScreenWidget() override;

    void open();
    void set_frame(const Frame& frame) { frame_ = frame; }
    MessageQueue& queue() { return queue_; }

private:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* window, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    void read_input(QEvent& event);
    void follow_window(const QEvent& event);
    void follow_visibility();

    MessageQueue& queue_;
    WindowListener& listener_;
    InputReader input_;
    Frame frame_;
    bool in_view_ = true;
};

} // namespace kivrel::platform
