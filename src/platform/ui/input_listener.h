#pragma once

#include <cstdint>
#include <string_view>

namespace kivrel::platform {

/// A key of the device. Digits and letters are consecutive, and have the codes of their characters.
enum class VirtualKey {
    None = 0x00,
    Back = 0x08,
    Tab = 0x09,
    Return = 0x0D,
    Shift = 0x10,
    Control = 0x11,
    Alt = 0x12,
    Escape = 0x1B,
    Space = 0x20,
    PageUp = 0x21,
    PageDown = 0x22,
    End = 0x23,
    Home = 0x24,
    Left = 0x25,
    Up = 0x26,
    Right = 0x27,
    Down = 0x28,
    Insert = 0x2D,
    Delete = 0x2E,
    Digit0 = '0',
    Digit9 = '9',
    A = 'A',
    Z = 'Z',
    Menu = 0x5D,
    SoftLeft = 0x70,
    SoftRight = 0x71,
    Talk = 0x72,
    HangUp = 0x73,
    VolumeUp = 0x75,
    VolumeDown = 0x76,
    Star = 0x77,
    Pound = 0x78,
};

enum class KeyAction { Down, Repeat, Up };

/// `Cancel` ends a press whose release will never come, and has no position.
enum class PenAction { Down, Move, Up, Cancel };

struct PenInput {
    PenAction action = PenAction::Move;
    int x = 0; ///< In the window's physical pixels.
    int y = 0;
    std::uint32_t time = 0; ///< In milliseconds; good only for comparing with other pen input.
};

/// Gets the window's input. Nothing goes up that did not go down here first.
class InputListener {
public:
    virtual ~InputListener() = default;

    /// Any key but a soft key. A notch of the wheel is a stroke of Up or Down.
    virtual void on_key(VirtualKey key, KeyAction action) = 0;

    /// Soft keys do not repeat.
    virtual void on_soft_key(VirtualKey key, KeyAction action) = 0;

    /// One character, typed (it follows its key) or from an input method. It may take two units.
    virtual void on_character(std::u16string_view character) = 0;

    /// The pen moves only while it is down.
    virtual void on_pen(const PenInput& pen) = 0;
};

} // namespace kivrel::platform
