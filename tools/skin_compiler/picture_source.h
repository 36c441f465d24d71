#pragma once

#include "engine/render/memory_surface.h"
#include "skin_compiler/tag.h"

namespace kivrel::skin_compiler {

/// The pixels that a <picture> tag describes, by its attributes `file`, `size` and `pixels`, which are taken from it.
/// In an SVG file, `{name}` stands for one of `colors`.
///
/// Alpha is rounded to quarters. A clear pixel becomes the colour key and a solid one gets the opacity bit; the others
/// carry their share of the colour, for an alpha level of 64, 128 or 192 to add the background's.
MemorySurface take_pixels(Tag& picture, const Values& colors);

} // namespace kivrel::skin_compiler
