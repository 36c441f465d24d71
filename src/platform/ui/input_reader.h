#pragma once

#include <cstdint>
#include <map>

#include "platform/ui/input_listener.h"

class QKeyEvent;
class QMouseEvent;
class QString;
class QWheelEvent;

namespace kivrel::platform {

/// Reads a desktop's keyboard, mouse and wheel as the device's keys, pen and jog dial.
class InputReader {
public:
    explicit InputReader(InputListener& listener) : listener_(listener) {}

    void key_pressed(const QKeyEvent& event);
    void key_released(const QKeyEvent& event);
    void text_entered(const QString& text);
    void wheel_turned(const QWheelEvent& event);
    void mouse_used(const QMouseEvent& event, double pixel_ratio);

    /// Nothing happens unless the pen is down.
    void cancel_pen();

private:
    void send_key(VirtualKey key, KeyAction action);

    InputListener& listener_;
    std::map<std::uint32_t, VirtualKey> keys_down_; ///< What each physical key meant when it went down.
    int wheel_angle_ = 0;                           ///< What has not made a whole notch yet.
    bool pen_down_ = false;
    std::uint32_t pen_time_ = 0;
};

} // namespace kivrel::platform
