#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/system/settings.h"
#include "platform/ui/input_listener.h"
#include "platform/ui/message_queue.h"

namespace kivrel::platform {

class WindowListener {
public:
    virtual ~WindowListener() = default;

    /// The window gained the focus, or came back into view.
    virtual void on_activate() = 0;

    /// The window was minimised or hidden. Losing the focus is not enough.
    virtual void on_deactivate() = 0;

    /// The window's size, or the part of it that the on-screen keyboard covers, may have changed.
    virtual void on_settings_changed() = 0;

    /// A modal dialog came up over the window, or the last one went.
    virtual void on_dialog(bool up) = 0;

    virtual void on_help() = 0;

    /// From the window system, SIGINT or SIGTERM. The window stays unless the listener does something about it.
    virtual void on_close_request() = 0;
};

/// Somebody else's 565 pixels.
struct Frame {
    const std::uint16_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0; ///< In bytes.
};

class ScreenWidget;
class CloseSignals;

/// The main window, which is the device's screen. All sizes are physical pixels. UI thread only.
class Window {
public:
    /// The listeners hear nothing before `show`. With no screen to open on, ends the program with exit code 1.
    Window(MessageQueue& queue, std::u16string_view title, WindowListener& listener, InputListener& input);
    ~Window();

    /// The size follows the window; the dpi is fixed.
    ScreenSetting screen() const;

    /// How much of the window, from the bottom up, is behind the on-screen keyboard.
    int covered_height() const;

    /// The window shows these pixels whenever it is painted, so they must stay until it is given others.
    void set_frame(const Frame& frame);

    /// Paints the frame now.
    void present();

    /// Has the frame painted with the next dispatch.
    void invalidate();

    void show();
    void hide();
    void minimize();

    /// Restores and raises the window, or the message box that stands for it. Does nothing under any other dialog.
    void bring_to_front();

    /// Closes every dialog as if it had been cancelled.
    void reject_dialogs();

private:
    friend class TextBox;

    int dpi_;
    std::unique_ptr<ScreenWidget> widget_;
    std::unique_ptr<CloseSignals> close_signals_;
};

} // namespace kivrel::platform
