/*
 * Turns the runs into lines of children and gives each visible child its place. The horizontal
 * layout breaks the runs at the current width, makes or reuses a text element for each piece and
 * records the lines as index ranges in `lines_`. The vertical layout and the measured height only
 * read these ranges, so they depend on the last horizontal layout. Lines hold indices, not
 * elements, and go stale when children are inserted or removed.
 */
#include <algorithm>

#include "engine/widgets/rich_text_element.h"
#include "engine/widgets/text_element.h"

namespace kivrel {
namespace {

/// What a child takes of its line on one axis.
int outer_size(Element& child, Axis axis) {
    // A hidden child takes 0, borders included, so it leaves no gap in its line.
    return child.visible() ? child.measure(axis).preferred + child.placement(axis).borders() : 0;
}

} // namespace

Measure RichTextElement::measure_content(Axis axis) {
    Measure result;
    result.raise_to({placement(axis).design_size, placement(axis).design_size});
    // Growing raises only the preferred size, so the minimum stays at the design size. The
    // preferred height is that of the lines as last broken, and 0 before the first horizontal
    // layout.
    if (style_.grow) result.raise_to({.preferred = axis == Axis::Horizontal ? one_line_width() : lines_height()});
    return result;
}

int RichTextElement::one_line_width() {
    int sum = 0;
    std::size_t first = 0;
    for (Run& run : runs_) {
        // Texts are measured as whole runs and not by their pieces, which exist only after a
        // layout and depend on its width.
        sum += run.text ? run.text->size(run.text->whole()).x : outer_size(child(first), Axis::Horizontal);
        first += run.pieces;
    }
    return sum;
}

int RichTextElement::line_height(const FlowLine& line) const {
    int tallest = 0;
    for (std::size_t index = line.first; index < line.end; ++index) {
        tallest = std::max(tallest, outer_size(child(index), Axis::Vertical));
    }
    return tallest;
}

int RichTextElement::lines_height() const {
    int sum = 0;
    for (const FlowLine& line : lines_) sum += line_height(line);
    return sum;
}

void RichTextElement::layout(Axis axis) {
    const DispatchScope scope;
    if (axis == Axis::Horizontal) break_into_lines();
    // All places are settled before the first is given, since a child's listener may change the runs.
    for (const ChildPlace& place : axis == Axis::Horizontal ? horizontal_places() : vertical_places()) {
        place.child->place(axis, place.position, place.extent);
    }
}

// Each run continues on the line where the one before it stopped. `run.pieces` is read after the
// run has flowed, because `flow_text` can add or trim children and so move the index of the next
// run.
void RichTextElement::break_into_lines() {
    lines_.clear();
    std::size_t first = 0;
    for (Run& run : runs_) {
        if (run.text) {
            flow_text(run, first);
        } else {
            flow_element(first);
        }
        first += run.pieces;
    }
}

void RichTextElement::flow_text(Run& run, std::size_t first) {
    if (lines_.empty()) lines_.push_back({first, first});
    TextRun& text = *run.text;
    // The first line has only the width that earlier runs left: at a width of 200 with 60 used, it
    // gets 140.
    const std::vector<Line> wrapped = style_.wrap ? text.wrap(width(), lines_.back().width) : std::vector{text.whole()};
    std::size_t used = 0;
    for (const Line line : wrapped) {
        // The first wrapped line joins the line in progress; each later one opens its own. `words`
        // gives at least one entry for a line, so `used` is above 0 from the second line on, even
        // when justified.
        if (used > 0) lines_.push_back({first + used, first + used});
        if (style_.halign != HAlign::Justify) {
            flow_word(run, first, used++, line);
            continue;
        }
        for (const Line word : text.words(line)) flow_word(run, first, used++, word);
    }
    // Pieces beyond `used` are left over from an earlier flow that needed more of them.
    trim_pieces(run, first, used);
}

void RichTextElement::flow_word(Run& run, std::size_t first, std::size_t piece, Line word) {
    TextRun& text = *run.text;
    const std::size_t index = first + piece;
    // Existing pieces are reused in order, so at most one is lacking at a time. A new one goes in
    // at its own index, which keeps the children in the runs' order.
    if (piece == run.pieces) {
        insert_child_at(std::make_unique<TextElement>(text.font(), text.color()), index);
        ++run.pieces;
    }
    const Point size = text.size(word);
    auto& shown = static_cast<TextElement&>(child(index));
    shown.set_text(text.text(word));
    // The piece's own style does not grow, so its text would not raise its size; the measured size
    // is given as the design size instead.
    shown.set_design_size(size);
    lines_.back().end = index + 1;
    lines_.back().width += size.x;
}

void RichTextElement::flow_element(std::size_t index) {
    // A hidden child does not extend the line, but a later run on the same line takes its index
    // into the range. That is why the places are filtered by visibility again.
    if (!child(index).visible()) return;
    const int needed = outer_size(child(index), Axis::Horizontal);
    // With 150 of 200 used, a child of 60 opens a new line, while one of 50 still fits. Without
    // wrapping, it stays on the last line whatever its width.
    if (lines_.empty() || (style_.wrap && lines_.back().width + needed > width())) lines_.push_back({index, index});
    lines_.back().end = index + 1;
    lines_.back().width += needed;
}

// Justifying multiplies before it divides, so the last child gets all the spare width: 10 spare
// over four children shifts them by 0, 3, 6 and 10. The last line, and a line of one child, stay
// at the left. `line` must be an element of `lines_`, not a copy, since the last line is known by
// its address.
int RichTextElement::alignment_shift(const FlowLine& line, std::size_t index) const {
    const int spare = width() - line.width;
    if (style_.halign != HAlign::Justify) return room_before(spare, style_.halign);
    const auto gaps = static_cast<int>(line.end - line.first) - 1;
    return gaps == 0 || &line == &lines_.back() ? 0 : static_cast<int>(index - line.first) * spare / gaps;
}

std::vector<RichTextElement::ChildPlace> RichTextElement::horizontal_places() const {
    std::vector<ChildPlace> places;
    places.reserve(children().size());
    for (const FlowLine& line : lines_) {
        int left = x();
        for (std::size_t index = line.first; index < line.end; ++index) {
            if (Element& element = child(index); element.visible()) {
                // The shift counts from the unaligned position, so it goes into `start` but not
                // into `left`; otherwise later children would be shifted twice.
                const int start = left + alignment_shift(line, index) + element.placement(Axis::Horizontal).border_min;
                places.push_back({&element, start, element.measure(Axis::Horizontal).preferred});
                left += outer_size(element, Axis::Horizontal);
            }
        }
    }
    return places;
}

std::vector<RichTextElement::ChildPlace> RichTextElement::vertical_places() const {
    std::vector<ChildPlace> places;
    places.reserve(children().size());
    // Spare height is floored at 0, so a flow taller than the element is aligned like an exact
    // fit.
    int top = y() + room_before(std::max(height() - lines_height(), 0), style_.valign);
    for (const FlowLine& line : lines_) {
        const int tallest = line_height(line);
        for (std::size_t index = line.first; index < line.end; ++index) {
            if (Element& element = child(index); element.visible()) {
                places.push_back(place_in_line(element, top, tallest));
            }
        }
        top += tallest;
    }
    return places;
}

// Anchors a child within its line. In a line of 40 with borders of 4 and 4 the room is 32: a child
// of 20 is offset by 6 when centred and by 12 at `MaxSide`, and `BothSide` stretches it to 32.
// Other anchors leave it at the top.
RichTextElement::ChildPlace RichTextElement::place_in_line(Element& child, int top, int line_height) {
    const Placement& placement = child.placement(Axis::Vertical);
    const int room = line_height - placement.borders();
    const int size = placement.anchor == AnchorMode::BothSide ? room : child.measure(Axis::Vertical).preferred;
    int offset = 0;
    if (placement.anchor == AnchorMode::Center) {
        offset = (room - size) / 2;
    } else if (placement.anchor == AnchorMode::MaxSide) {
        offset = room - size;
    }
    return {&child, top + placement.border_min + offset, size};
}

} // namespace kivrel
