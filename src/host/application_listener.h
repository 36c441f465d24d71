#pragma once

#include <string_view>

namespace kivrel {

class Element;
struct KeyEvent;

/// Hears what happens to the program as a whole. Called on the UI thread and, but for `on_close`, not before
/// `Application::open_gate`.
class ApplicationListener {
public:
    virtual ~ApplicationListener() = default;

    /// The command line of a second start. By default the window comes to the front.
    virtual void on_command(std::u16string_view text);

    /// True allows the program to end.
    virtual bool on_close() { return true; }

    /// Of a screen that came or went before the gate opened, these are heard only if it still exists by then.
    virtual void on_screen_pushed(Element& /*screen*/) {}
    virtual void on_screen_popped(Element& /*screen*/) {}

    virtual void on_resolution_changed() {}
    virtual void on_help() {}
    virtual void on_deactivate() {}
    virtual void on_activate() {}

    /// Sees every key but the soft keys before the top screen does; true keeps it from that screen. A key from before
    /// the gate opened has already gone to the screen that it was meant for, and is not offered afterwards.
    virtual bool on_key_preview(const KeyEvent& /*event*/) { return false; }
};

} // namespace kivrel
