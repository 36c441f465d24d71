#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "engine/render/font.h"
#include "engine/render/render_surface.h"

namespace kivrel {

enum class FrameKind { Changed, Unchanged };

/// A read-out for developers in the top-left corner: the mean time between recent frames, and the pixels in use. The
/// mean starts over with every burst of changed frames.
class FrameTimeOverlay {
public:
    void draw(RenderSurface& target, FrameKind frame);

    /// Green for smooth, through yellow to red for sluggish.
    static Color color_for(double mean_ms);

    /// As in "16.6 ms 307 Kp"; the time of the frame that ends a burst is in brackets.
    static std::u16string text_for(double mean_ms, FrameKind frame);

private:
    std::optional<Font> font_; ///< Made on first use, since it loads the system's fonts.
    std::deque<std::uint32_t> ticks_;
};

} // namespace kivrel
