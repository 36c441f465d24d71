/*
 * Translates the platform's key numbers into the engine's key codes. Letters and digits are
 * computed by their distance from the first of their run, and the other known keys go through a
 * switch. The mapping keeps no state.
 */
#include "host/virtual_keys.h"

namespace kivrel {
namespace {

using platform::VirtualKey;

// Both enumerations must number the run in the same order and without gaps, or the keys behind a
// gap would be shifted. A key 3 past `first_key` becomes the code 3 past `first_code`, so `Digit0`
// itself, at distance 0, stays `Digit0`.
KeyCode code_in_run(VirtualKey key, VirtualKey first_key, KeyCode first_code) {
    return static_cast<KeyCode>(static_cast<int>(first_code) + static_cast<int>(key) - static_cast<int>(first_key));
}

} // namespace

KeyCode key_code_from_vk(VirtualKey key) {
    if (VirtualKey::A <= key && key <= VirtualKey::Z) return code_in_run(key, VirtualKey::A, KeyCode::A);
    if (VirtualKey::Digit0 <= key && key <= VirtualKey::Digit9) {
        return code_in_run(key, VirtualKey::Digit0, KeyCode::Digit0);
    }
    switch (key) {
    case VirtualKey::Back:
    case VirtualKey::Escape: return KeyCode::Backspace;
    case VirtualKey::Tab: return KeyCode::Tab;
    case VirtualKey::Return: return KeyCode::Enter;
    case VirtualKey::Shift: return KeyCode::Shift;
    case VirtualKey::Control: return KeyCode::Ctrl;
    case VirtualKey::Alt: return KeyCode::Alt;
    case VirtualKey::Space: return KeyCode::Space;
    case VirtualKey::PageUp: return KeyCode::PageUp;
    case VirtualKey::PageDown: return KeyCode::PageDown;
    case VirtualKey::End: return KeyCode::End;
    case VirtualKey::Home: return KeyCode::Home;
    case VirtualKey::Left: return KeyCode::Left;
    case VirtualKey::Up: return KeyCode::Up;
    case VirtualKey::Right: return KeyCode::Right;
    case VirtualKey::Down: return KeyCode::Down;
    case VirtualKey::Insert: return KeyCode::Insert;
    case VirtualKey::Delete: return KeyCode::Del;
    case VirtualKey::Menu: return KeyCode::ContextMenu;
    case VirtualKey::SoftLeft: return KeyCode::SoftLeft;
    case VirtualKey::SoftRight: return KeyCode::SoftRight;
    case VirtualKey::Talk: return KeyCode::CallMake;
    case VirtualKey::HangUp: return KeyCode::CallEnd;
    case VirtualKey::VolumeUp: return KeyCode::VolumeUp;
    case VirtualKey::VolumeDown: return KeyCode::VolumeDown;
    case VirtualKey::Star: return KeyCode::Star;
    case VirtualKey::Pound: return KeyCode::Hash;
    // Keys outside both runs and the cases above end here, so a newly supported key needs its own
    // case.
    default: return KeyCode::None;
    }
}

} // namespace kivrel
