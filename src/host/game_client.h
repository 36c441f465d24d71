#pragma once

#include <string_view>

#include "engine/render/render_surface.h"
#include "engine/scene/input.h"

namespace kivrel {

/// Whether a changed frame counts as a reason to draw one more.
enum class LastFrame { Ignore, Include };

/// What `GameBase` drives. A result of true means that the input was taken.
class GameClient {
public:
    virtual ~GameClient() = default;

    /// Advances animations by `dt` seconds.
    virtual void update(double dt) = 0;
    virtual bool needs_redraw(LastFrame last_frame) const = 0;
    virtual void request_redraw() = 0;
    virtual void render(RenderSurface& target) = 0;

    virtual void on_pointer_move(const PointerEvent& event) = 0;
    virtual bool on_pointer_button(const PointerEvent& event) = 0;
    virtual bool on_key(const KeyEvent& event) = 0;

    /// `text` is one character, which may take two units.
    virtual bool on_char(std::u16string_view text) = 0;
};

} // namespace kivrel
