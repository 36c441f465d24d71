#pragma once

#include "engine/widgets/list/list_rows.h"

namespace kivrel {

/// One frame of what insertions, removals and rebinds have started: rows grow or shrink towards their own height,
/// collapsed rows go, and gaps get rows, a few at a time. All this happens around an anchor that stays in its place:
/// the `pressed` row if there is one, or else the first. True when a height has changed.
bool animate_rows(ListRows& rows, const ListItem* pressed, double dt);

} // namespace kivrel
