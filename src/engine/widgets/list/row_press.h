#pragma once

#include "engine/scene/element_ref.h"
#include "engine/scene/list_item.h"

namespace kivrel {

/// The row under the finger, from the press until that turns into a click or a drag. Points are the row's own.
class RowPress {
public:
    /// Null when no row is pressed.
    ListItem* row() const { return row_.get(); }

    /// The press is on something inside the row, such as a button, and will not click the row itself.
    bool taken_by_child() const { return taken_by_child_; }

    void press(ListItem& row, Point point, int time);

    /// The time that a cancelled release will carry.
    void set_time(int time) { event_.time = time; }

    /// Ends the press with a proper release for the child that took it.
    void finish_in_child(Point point, int time);

    /// Ends the press, if there is one, with a cancelled release.
    void release_pressed();

    /// The same, if `row` is the pressed one.
    void release_row(const ListItem& row);

    /// Shows the row's "#vlist_pressed" or its "#vlist_normal".
    void update_row_look(ListItem& row) const;

private:
    void end_with(const PointerEvent& release);

    ElementRef<ListItem> row_;
    PointerEvent event_;
    bool taken_by_child_ = false;
};

} // namespace kivrel
