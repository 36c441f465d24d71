#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace kivrel {

/// A range of UTF-16 units of a text.
struct Line {
    int start = 0;
    int length = 0;

    friend bool operator==(Line, Line) = default;
};

/// Blanks, control characters and the zero-width space.
constexpr bool separates_words(char16_t unit) {
    return unit <= u' ' || unit == u'\u200B';
}

/// Breaks a text into one or more lines of at most `max_width`: at line feeds, else before the word that does not
/// fit, else inside it. `extents` are the text's `Font::extents`; `indent` is the width already used on the first line.
std::vector<Line> wrap_lines(std::u16string_view text, int max_width, std::span<const int> extents, int indent = 0);

} // namespace kivrel
