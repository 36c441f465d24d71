/*
 * Measures and cuts the text of one run. Text and font have no setters, so a measurement once
 * taken stays valid.
 */
#include "engine/widgets/text_run.h"

namespace kivrel {

std::u16string_view TextRun::text(Line range) const {
    return std::u16string_view(text_).substr(range.start, range.length);
}

const std::vector<int>& TextRun::extents() {
    if (extents_.empty()) extents_ = font_.extents(text_);
    return extents_;
}

Point TextRun::size(Line range) {
    if (range.length == 0) return {};
    // The whole text needs one measurement only, so an unwrapped run does without the extents.
    if (range == whole()) {
        if (!width_) width_ = font_.measure(text_).x;
        return {*width_, font_.height()};
    }
    const int before = range.start > 0 ? extents()[range.start - 1] : 0;
    // Extents are running widths: with 5, 12 and 20, the last two characters take 20 - 5 = 15.
    return {extents()[range.start + range.length - 1] - before, font_.height()};
}

std::vector<Line> TextRun::wrap(int max_width, int indent) {
    return wrap_lines(text_, max_width, extents(), indent);
}

// With a space as the break character, "ab cd" gives lengths 3 and 2, and "ab " gives 3 and 0.
std::vector<Line> TextRun::words(Line line) const {
    std::vector<Line> words{{line.start, 0}};
    for (int i = line.start; i < line.start + line.length; ++i) {
        ++words.back().length;
        if (separates_words(text_[i])) words.push_back({i + 1, 0});
    }
    return words;
}

} // namespace kivrel
