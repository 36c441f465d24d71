#pragma once

#include <span>

#include "engine/scene/placement.h"

namespace kivrel {

class Element;

/// One child's claim on a table's length, and what it gets.
struct TableCell {
    Element* child = nullptr;
    Measure wanted;
    int ratio = 0;
    int share = 0;
};

/// Sets every share. When the minimums do not fit, `available` is cut in their proportion. Otherwise all cells grow
/// evenly from their minimum up to their preferred size, and what is then left goes by ratio. Rounding loses no pixel.
void share_out(std::span<TableCell> cells, int available);

} // namespace kivrel
