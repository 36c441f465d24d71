#pragma once

#include "engine/scene/element_ref.h"
#include "engine/widgets/list/list_rows.h"

namespace kivrel {

/// Plays out what insertions, removals and rebinds have started: rows grow or shrink towards their own height,
/// collapsed rows go, and gaps get rows, a few at a time. All this happens around an anchor, an item that stays in
/// its place: that of the pressed row if there is one, or else the first in view.
class RowAnimation {
public:
    explicit RowAnimation(ListRows& rows) : rows_(rows) {}

    /// True when a height has changed.
    bool update(const ListItem* pressed, double dt);

private:
    int anchor_index(const ListItem* pressed) const;
    bool step_heights(int anchor, double step);

    ListRows& rows_;

    /// While rows collapse above the anchor, others slide in at the top. They must not take its role.
    ElementRef<ListItem> kept_anchor_;
};

} // namespace kivrel
