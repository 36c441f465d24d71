#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace kivrel::platform {

/// The picture of one glyph, row by row.
struct Glyph {
    /// The width is a multiple of this, so that a row is blended in whole vectors.
    static constexpr int kWidthStep = 8;
    static constexpr int padded(int width) { return (width + kWidthStep - 1) / kWidthStep * kWidthStep; }

    int left = 0; ///< From the pen position on the baseline.
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage; ///< 0 shows the background, 255 the ink.
    std::vector<std::uint16_t> colors;  ///< The 565 ink of each pixel of an emoji; else empty.
};

struct PlacedGlyph {
    std::shared_ptr<const Glyph> glyph;
    int x = 0; ///< Of the picture's corner, from the top-left corner of the line.
    int y = 0;
};

/// A line of text, ready to be drawn.
struct ShapedLine {
    int width = 0;

    /// For each UTF-16 unit, in the order of the text, the width up to and including it. A character of several units
    /// has all its width on the first.
    std::vector<int> extents;

    std::vector<PlacedGlyph> glyphs;
};

} // namespace kivrel::platform
