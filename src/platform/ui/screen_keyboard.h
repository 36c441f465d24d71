#pragma once

namespace kivrel::platform {

// The on-screen keyboard, where the system has one. UI thread only.

bool is_screen_keyboard_up();
void raise_screen_keyboard();
void lower_screen_keyboard();

} // namespace kivrel::platform
