#pragma once

// For the layer's own source files only: no header that the layer offers may include this one.

#include <string_view>

#include "platform/ui/font_request.h"
#include "platform/ui/glyph_cache.h"
#include "platform/ui/shaped_line.h"

namespace kivrel::platform {

/// Lays `text` out on one line, with its baseline `ascent` pixels below the top. Control characters show as blanks.
ShapedLine shape_line(const FontRequest& request, int ascent, std::u16string_view text, GlyphCache& glyphs);

} // namespace kivrel::platform
