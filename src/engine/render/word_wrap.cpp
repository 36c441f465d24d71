/*
 * Wraps text in one pass over its units, keeping the start of the current line and of the current
 * word. When a unit no longer fits, the line ends before the word if that word fits on a line of
 * its own, else inside it. The running widths in `extents` make each width a single subtraction.
 */
#include "engine/render/word_wrap.h"

#include <algorithm>
#include <utility>

#include "utility/text.h"

namespace kivrel {
namespace {

class Wrapper {
public:
    Wrapper(std::u16string_view text, int max_width, std::span<const int> extents, int indent)
        : text_(text), extents_(extents), max_width_(max_width), indent_(indent) {}

    std::vector<Line> wrap() && {
        for (std::size_t position = 0; position < text_.size(); ++position) {
            if (separates_words(text_[position])) word_start_ = position + 1;
            if (text_[position] == u'\n') {
                end_line(position, position + 1);
            } else if (indent_ + width(line_start_, position + 1) > max_width_) {
                wrap_at(position);
            }
        }
        // Runs for any text, so an empty one gives one empty line, as does the end of a text after
        // a final line feed.
        end_line(text_.size(), text_.size());
        return std::move(lines_);
    }

private:
    // With extents 5, 12, 20 the units 1 and 2 measure 20 - 5 = 15.
    int width(std::size_t begin, std::size_t end) const { return extent_before(end) - extent_before(begin); }
    int extent_before(std::size_t position) const { return position == 0 ? 0 : extents_[position - 1]; }

    /// Found once per word, so that cutting an enormous word into lines stays linear.
    std::size_t word_end() {
        word_end_ = std::max(word_end_, word_start_);
        while (word_end_ < text_.size() && !separates_words(text_[word_end_])) ++word_end_;
        return word_end_;
    }

    void wrap_at(std::size_t overflow) {
        // With units of width 1 and a maximum of 5, "ab cdef" becomes "ab" and "cdef", while "ab
        // cdefghi" is cut into "ab cd" and "efghi".
        if (width(word_start_, word_end()) > max_width_) {
            const std::size_t cut = whole_prefix(text_, overflow).size() == overflow ? overflow : overflow - 1;
            end_line_unless_empty(cut, cut);
        } else {
            // The break before the word belongs to neither line.
            end_line_unless_empty(word_start_ > line_start_ ? word_start_ - 1 : line_start_, word_start_);
        }
    }

    void end_line_unless_empty(std::size_t end, std::size_t next_start) {
        // A unit wider than the maximum stays on its line instead of leaving empty ones behind. On
        // an indented first line an empty result is kept, as the text then begins on the next
        // line.
        if (end > line_start_ || indent_ != 0) end_line(end, next_start);
    }

    void end_line(std::size_t end, std::size_t next_start) {
        lines_.push_back({static_cast<int>(line_start_), static_cast<int>(end - line_start_)});
        line_start_ = next_start;
        indent_ = 0;
    }

    std::u16string_view text_;
    std::span<const int> extents_;
    int max_width_;
    int indent_;
    std::size_t line_start_ = 0;
    std::size_t word_start_ = 0;
    std::size_t word_end_ = 0;
    std::vector<Line> lines_;
};

} // namespace

std::vector<Line> wrap_lines(std::u16string_view text, int max_width, std::span<const int> extents, int indent) {
    return Wrapper(text, max_width, extents, indent).wrap();
}

} // namespace kivrel
