#pragma once

#include "skin_compiler/tag.h"

namespace kivrel::skin_compiler {

/// Rewrites `left`, `right`, `width`, `top`, `bottom` and `height` into the borders, design size and anchors that the
/// engine reads. With a size, an element keeps to the one side that is named, or else to the centre; without one it
/// stretches. An anchor that is written out holds.
void expand_placement(Tag& element);

} // namespace kivrel::skin_compiler
