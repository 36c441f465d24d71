#pragma once

#include "engine/render/geometry.h"
#include "skin_compiler/tag.h"

/// The written forms of values. Each function fails at the value's place when the text has another form.
namespace kivrel::skin_compiler {

int parse_integer(const Value& value);

/// "x,y", each within 16 signed bits.
Point parse_point(const Value& value);

/// "x,y x,y": the top-left corner and the corner just past the bottom right.
Rect parse_rect(const Value& value);

/// "#rrggbb".
Color parse_color(const Value& value);

} // namespace kivrel::skin_compiler
