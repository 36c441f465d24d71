#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/font.h"
#include "engine/render/word_wrap.h"

namespace kivrel {

/// A stretch of a rich text in one font and colour. It is measured when first needed, and no finer than needed.
class TextRun {
public:
    TextRun(std::u16string text, Font font, Color color)
        : text_(std::move(text)), font_(std::move(font)), color_(color) {}

    const std::u16string& text() const { return text_; }
    const Font& font() const { return font_; }
    Color color() const { return color_; }

    Line whole() const { return {0, static_cast<int>(text_.size())}; }
    std::u16string_view text(Line range) const;

    /// An empty range has no height either.
    Point size(Line range);

    /// `indent` is the width already used on the first line.
    std::vector<Line> wrap(int max_width, int indent);

    /// Cuts a line after each break character. The last word may be empty.
    std::vector<Line> words(Line line) const;

private:
    const std::vector<int>& extents();

    std::u16string text_;
    Font font_;
    Color color_;
    std::optional<int> width_;
    std::vector<int> extents_;
};

} // namespace kivrel
