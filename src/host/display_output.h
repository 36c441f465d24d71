#pragma once

#include <optional>

#include "engine/render/memory_surface.h"
#include "engine/scene/screen_info.h"
#include "host/game_client.h"
#include "platform/ui/window.h"

namespace kivrel {

enum class Taskbar { Hidden, Shown };

/// The back buffer and its way to the window. Direct output presents a frame at once. Windowed output, which is for
/// the time that the window shares the screen with a text box or a dialog, leaves the moment to the window system.
class DisplayOutput {
public:
    DisplayOutput(platform::Window& window, GameClient& client) : window_(window), client_(client) {}
    ~DisplayOutput();

    DisplayOutput(const DisplayOutput&) = delete;
    DisplayOutput& operator=(const DisplayOutput&) = delete;

    void use_direct(Orientation orientation);
    void use_windowed(Taskbar taskbar);

    /// An open text box makes the output windowed, whichever kind was asked for.
    void set_text_box_open(bool open) { text_box_open_ = open; }
    bool is_direct() const { return direct_orientation_ && !text_box_open_; }

    /// Holds the frame presented last. It is made anew when `size` is not the one it has.
    const MemorySurface& back_buffer(Point size);

    /// Has the client render a frame of that size, and shows it.
    void draw(Point size);

private:
    platform::Window& window_;
    GameClient& client_;
    MemorySurface back_buffer_{Point{}};
    std::optional<Orientation> direct_orientation_; ///< None in windowed output.
    Taskbar taskbar_ = Taskbar::Shown;
    bool text_box_open_ = false;
};

} // namespace kivrel
