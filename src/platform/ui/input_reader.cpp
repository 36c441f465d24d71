/*
 * Translates Qt's key, wheel and mouse events into calls on one listener. A pressed key is
 * remembered under its physical key, so that its repeats and its release report the same meaning
 * as the press. Text goes separately, one character a call, after the key that typed it. Wheel
 * turns become strokes of Up and Down, and the left mouse button becomes the pen, whose state
 * decides whether moves, releases and cancels are passed on.
 */
#include "platform/ui/input_reader.h"

#include <cstdlib>
#include <string>
#include <utility>

#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QtMath>

#include "platform/system/qt_text.h"

namespace kivrel::platform {
namespace {

constexpr char16_t kDeleteCharacter = 0x7F;

VirtualKey virtual_key(int key) {
    // Qt gives digits and letters the codes of their characters, letters in upper case, and
    // VirtualKey does the same, so a cast is enough.
    if ((Qt::Key_0 <= key && key <= Qt::Key_9) || (Qt::Key_A <= key && key <= Qt::Key_Z)) {
        return static_cast<VirtualKey>(key);
    }
    switch (key) {
    case Qt::Key_Backspace: return VirtualKey::Back;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VirtualKey::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select: return VirtualKey::Return;
    case Qt::Key_Shift: return VirtualKey::Shift;
    case Qt::Key_Control: return VirtualKey::Control;
    case Qt::Key_Alt: return VirtualKey::Alt;
    case Qt::Key_Escape:
    case Qt::Key_Back: return VirtualKey::Escape;
    case Qt::Key_Space: return VirtualKey::Space;
    case Qt::Key_PageUp: return VirtualKey::PageUp;
    case Qt::Key_PageDown: return VirtualKey::PageDown;
    case Qt::Key_End: return VirtualKey::End;
    case Qt::Key_Home: return VirtualKey::Home;
    case Qt::Key_Left: return VirtualKey::Left;
    case Qt::Key_Up: return VirtualKey::Up;
    case Qt::Key_Right: return VirtualKey::Right;
    case Qt::Key_Down: return VirtualKey::Down;
    case Qt::Key_Insert: return VirtualKey::Insert;
    case Qt::Key_Delete: return VirtualKey::Delete;
    case Qt::Key_Menu: return VirtualKey::Menu;
    case Qt::Key_F1: return VirtualKey::SoftLeft;
    case Qt::Key_F2: return VirtualKey::SoftRight;
    case Qt::Key_F3:
    case Qt::Key_Call: return VirtualKey::Talk;
    case Qt::Key_F4:
    case Qt::Key_Hangup: return VirtualKey::HangUp;
    case Qt::Key_F6: return VirtualKey::VolumeUp;
    case Qt::Key_F7: return VirtualKey::VolumeDown;
    case Qt::Key_F8: return VirtualKey::Star;
    case Qt::Key_F9: return VirtualKey::Pound;
    // A key without a counterpart is still reported, as None, both down and up.
    default: return VirtualKey::None;
    }
}

bool is_soft_key(VirtualKey key) {
    return key == VirtualKey::SoftLeft || key == VirtualKey::SoftRight;
}

bool types_text(const QKeyEvent& event) {
    // Ctrl+C may carry a control character as its text, and Delete carries 0x7F; neither is
    // typing. Other control characters, such as that of Return, do pass.
    const bool is_shortcut = event.modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return !is_shortcut && event.text() != QChar(kDeleteCharacter);
}

/// A key's meaning changes when Shift comes or goes while it is held; its scan code, where there is one, does not.
std::uint32_t physical_key(const QKeyEvent& event) {
    return event.nativeScanCode() != 0 ? event.nativeScanCode() : static_cast<std::uint32_t>(event.key());
}

} // namespace

void InputReader::key_pressed(const QKeyEvent& event) {
    const auto held = keys_down_.find(physical_key(event));
    if (!event.isAutoRepeat()) {
        const VirtualKey key = virtual_key(event.key());
        keys_down_[physical_key(event)] = key;
        send_key(key, KeyAction::Down);
    } else if (held != keys_down_.end() && !is_soft_key(held->second)) {
        // A repeat whose press was not seen here is not sent as a key, though its text still is.
        send_key(held->second, KeyAction::Repeat);
    }
    if (types_text(event)) text_entered(event.text());
}

void InputReader::key_released(const QKeyEvent& event) {
    if (event.isAutoRepeat()) return;
    // Looks up and forgets the key in one step. For a key that did not go down here the node is
    // empty, and nothing is sent.
    if (const auto held = keys_down_.extract(physical_key(event))) send_key(held.mapped(), KeyAction::Up);
}

void InputReader::send_key(VirtualKey key, KeyAction action) {
    if (is_soft_key(key)) {
        listener_.on_soft_key(key, action);
    } else {
        listener_.on_key(key, action);
    }
}

// Splitting by code point keeps a character beyond U+FFFF whole: its two units go out in one call.
void InputReader::text_entered(const QString& text) {
    for (const char32_t character : text.toUcs4()) {
        const auto units = QChar::fromUcs4(character); // QString's would take U+FEFF for a byte-order mark, and drop it
        listener_.on_character({units.begin(), units.end()});
    }
}

void InputReader::wheel_turned(const QWheelEvent& event) {
    // A notch is 120 units. With 80 left over, another 80 makes 160: one notch, and 40 are kept.
    // Division truncates towards zero, so turning the other way works alike, with a negative
    // remainder.
    const std::div_t turn = std::div(wheel_angle_ + event.angleDelta().y(), QWheelEvent::DefaultDeltasPerStep);
    wheel_angle_ = turn.rem;
    const VirtualKey key = turn.quot > 0 ? VirtualKey::Up : VirtualKey::Down;
    for (int notch = 0; notch < std::abs(turn.quot); ++notch) {
        send_key(key, KeyAction::Down);
        send_key(key, KeyAction::Up);
    }
}

void InputReader::mouse_used(const QMouseEvent& event, double pixel_ratio) {
    pen_time_ = static_cast<std::uint32_t>(event.timestamp());
    // From logical to physical pixels. Rounding down, not towards zero, keeps a point just left of
    // the window at -1 when the pen is dragged outside.
    const QPointF point = event.position() * pixel_ratio;
    const auto send = [&](PenAction action) {
        listener_.on_pen({action, qFloor(point.x()), qFloor(point.y()), pen_time_});
    };

    if (event.type() == QEvent::MouseMove) {
        if (pen_down_) send(PenAction::Move);
    } else if (event.button() != Qt::LeftButton) {
        // The other buttons do nothing, and leave a pen that is down as it is.
        return;
    } else if (event.type() == QEvent::MouseButtonRelease) {
        if (std::exchange(pen_down_, false)) send(PenAction::Up);
    } else {
        // The press may be on "Done": a word that is still being composed belongs to the text.
        QGuiApplication::inputMethod()->commit();
        // If the pen is still down, its release was lost, and the old press must end before a new
        // one starts. The second press of a double click, which Qt sends as an event type of its
        // own, also comes through here.
        cancel_pen();
        pen_down_ = true;
        send(PenAction::Down);
    }
}

void InputReader::cancel_pen() {
    // There is no event to take a time from, so the last mouse event's is used.
    if (std::exchange(pen_down_, false)) listener_.on_pen({.action = PenAction::Cancel, .time = pen_time_});
}

} // namespace kivrel::platform
