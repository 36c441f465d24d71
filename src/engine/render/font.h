#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/font_descriptor.h"
#include "engine/render/geometry.h"
#include "engine/render/render_surface.h"

namespace kivrel {

class FontRep;

/// What becomes of a line that is wider than its box.
enum class Overflow { Clip, Ellipsis };

/// A counted handle to a created font. Fonts may be made, copied and used on any thread, while a `platform::Gui`
/// exists.
class Font {
public:
    /// The empty font: its height is 0, and its text is measured and drawn in the system's font.
    Font();
    explicit Font(const FontDescriptor& descriptor);

    const FontDescriptor& descriptor() const;

    /// The height of a line in pixels.
    int height() const;

    /// The width of `text` on one line, and `height()`.
    Point measure(std::u16string_view text) const;

    /// For each UTF-16 unit, the width of the text up to and including it. The last is the measured width.
    std::vector<int> extents(std::u16string_view text) const;

    /// Draws one line, cut to the box `pos`, `size`. Every pixel that it changes is marked opaque.
    void draw_text(RenderSurface& dst, Color color, std::u16string_view text, Point pos, Point size, HAlign halign,
                   VAlign valign, Overflow overflow) const;

    /// Equal fonts are copies of one handle.
    friend bool operator==(const Font&, const Font&) = default;

private:
    std::shared_ptr<const FontRep> rep_;
};

} // namespace kivrel
