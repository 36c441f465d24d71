#pragma once

#include <vector>

#include "engine/render/geometry.h"
#include "engine/scene/input.h"

namespace kivrel {

/// Follows one pointer: tells a tap from a drag, and measures the speed over the last quarter second.
class VelocityTracker {
public:
    /// A press starts afresh; a release is the last sample.
    void on_button(const PointerEvent& event);

    /// Moves are ignored until one leaves the dead zone around the press.
    void on_move(const PointerEvent& event);

    bool pressed() const { return pressed_; }

    /// True from a press until the pointer first leaves the dead zone.
    bool still() const { return still_; }

    Point press_point() const { return press_point_; }

    /// The newest sample minus the one before it, however long ago that was.
    Point last_delta() const { return last_delta_; }

    /// The oldest sample minus the newest, in pixels per second: a finger that moves down gives a negative y.
    /// Zero when the samples span too short a time to tell.
    Point velocity() const;

private:
    void add_sample(const PointerEvent& event);

    std::vector<PointerEvent> samples_; ///< Oldest first.
    Point press_point_;
    Point last_delta_;
    bool still_ = false;
    bool pressed_ = false;
};

} // namespace kivrel
