#pragma once

#include "engine/widgets/list/list_rows.h"
#include "engine/widgets/list/velocity_tracker.h"

namespace kivrel {

/// Scrolls a list's rows like a thing with weight: the finger drags and flings them, friction slows them, and past
/// an end they resist, brake and spring back. Speeds are in pixels per second, whatever the skin's scale.
class ListMotion {
public:
    /// Rows cannot be pulled past rigid ends.
    enum class Ends { Elastic, Rigid };

    explicit ListMotion(ListRows& rows) : rows_(rows) {}

    void set_ends(Ends ends) { ends_ = ends; }

    const VelocityTracker& finger() const { return tracker_; }
    void on_button(const PointerEvent& event) { tracker_.on_button(event); }

    /// Every move is a sample of the finger's speed, but only a held finger on a list with room drags it.
    /// False when it did not drag.
    bool drag(const PointerEvent& event);

    /// Sends the rows on at the speed that the finger had, unless they are past an end.
    void fling();

    /// A fling is under way. The spring does not count.
    bool moving() const { return velocity_ != 0; }
    void stop() { velocity_ = 0; }

    /// Moves the rows on by `dt` seconds, and has the viewport filled.
    void update(double dt);

private:
    double past_top() const { return rows_.offset() - rows_.highest_offset(); }
    double past_bottom() const { return rows_.lowest_offset() - rows_.offset(); }
    double final_lowest_offset() const;

    void clamp_offset();
    void brake(double dt);
    void spring_back(double dt);

    ListRows& rows_;
    VelocityTracker tracker_;
    Ends ends_ = Ends::Elastic;
    double velocity_ = 0.0; ///< Positive moves the rows down.
};

} // namespace kivrel
