#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/ui/font_request.h"
#include "platform/ui/shaped_line.h"

namespace kivrel::platform {

struct FontMetrics {
    int ascent = 0;
    int descent = 0;

    int height() const { return ascent + descent; }
};

/// Turns lines of text into glyph pictures, with shaping, kerning and fallback to other fonts. It remembers what it
/// has made, within a fixed bound. Any thread may use it, and it may outlive the thread that made it.
class TextFont {
public:
    /// No screen shows more of a line. What follows is never drawn, and counts as units of average width.
    static constexpr std::size_t kMaxShapedUnits = 1024;

    /// Null while there is no `Gui`. The font may be used only for as long as that lasts.
    static std::unique_ptr<TextFont> create(FontRequest request);

    explicit TextFont(FontRequest request);
    ~TextFont();

    const FontMetrics& metrics() const { return metrics_; }

    int width(std::u16string_view text) const;

    /// As `ShapedLine::extents`, for a text of any length.
    std::vector<int> extents(std::u16string_view text) const;

    std::shared_ptr<const ShapedLine> shape(std::u16string_view text) const;

    /// The whole text when it fits `max_width`, else as many whole characters as fit before an ellipsis.
    std::shared_ptr<const ShapedLine> shape_elided(std::u16string_view text, int max_width) const;

private:
    struct Cache;

    FontRequest request_;
    FontMetrics metrics_;
    std::unique_ptr<Cache> cache_;
};

} // namespace kivrel::platform
