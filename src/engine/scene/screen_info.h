#pragma once

namespace kivrel {

/// The rotation of the display, in quarter turns.
enum class Orientation { Upright, QuarterTurn, HalfTurn, ThreeQuarterTurn, Unknown };

/// The facts of the screen, in pixels; also the shape of the area that screens may draw in. The host fills it.
struct ScreenInfo {
    int width = 0;
    int height = 0;
    int x = 0; ///< The top-left corner of the client region.
    int y = 0;
    int client_width = 0;
    int client_height = 0;
    Orientation orientation = Orientation::Unknown;
    int dpi = 0;

    /// The client region is not compared: it changes without the screen changing.
    friend bool operator==(const ScreenInfo& a, const ScreenInfo& b) {
        return a.width == b.width && a.height == b.height && a.orientation == b.orientation && a.dpi == b.dpi;
    }
};

} // namespace kivrel
