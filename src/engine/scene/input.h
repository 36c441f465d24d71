#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace kivrel {

class OutputStream;

/// The keys that the engine knows. Letters and digits are consecutive.
enum class KeyCode {
    // clang-format off
    None, Shift, Ctrl, Alt, Left, Right, Up, Down, Esc, Enter, Space, Backspace, Del, Insert, Home, End,
    PageDown, PageUp, Tab, ContextMenu,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Star, Hash, CallMake, CallEnd, Slide, SoftLeft, SoftRight, VolumeUp, VolumeDown,
    // clang-format on
};

/// The name by which a skin binds the key ("Enter", "7", "SOFT_LEFT"); nothing for a value that is no key.
std::optional<std::u16string_view> key_code_name(KeyCode key);

/// Writes the key's name, if it has one.
OutputStream& operator<<(OutputStream& stream, KeyCode key);

/// The key of exactly that name; `KeyCode::None` when there is none.
KeyCode parse_key_code(std::u16string_view name);

/// The keys of several names separated by blanks. A name that is no key's is left out.
std::vector<KeyCode> parse_key_codes(std::u16string_view names);

struct KeyEvent {
    KeyCode key = KeyCode::None;
    bool down = false;
    bool first = true; ///< False only for an auto-repeated key-down.
};

struct PointerEvent {
    int x = 0; ///< In the coordinates of the drawing target.
    int y = 0;
    int time = 0; ///< In milliseconds.
    bool down = false;
    bool cancelled = false; ///< The press ended without the pen being lifted.
};

} // namespace kivrel
