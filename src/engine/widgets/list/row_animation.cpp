#include "engine/widgets/list/row_animation.h"

#include <algorithm>

#include "engine/widgets/list/approach.h"

namespace kivrel {
namespace {

constexpr double kGrowthSpeed = 200.0;
constexpr int kMaxGrowingRows = 4;

/// The anchor of a list that rests at its top: it stays there, and shows what is inserted before its first item.
constexpr int kTopEdge = -1;

/// The items strictly between `lo` and `hi` have no rows. Collapsing rows may lie between the two places.
struct Gap {
    int lo = 0;
    int hi = 0;
    std::size_t after_lo = 0;
    std::size_t before_hi = 0;
};

/// Moves a row's height on by `step`, and returns what it gained. The row is animating until it has arrived.
double step_height(ListRows& rows, ListItem& row, double step) {
    if (!collapsing(row)) rows.fit_width(row);
    const double before = row.animated_height();
    double height = before;
    const bool arrived = approach(height, collapsing(row) ? 0 : row.height(), step);
    row.set_animating(!arrived && !collapsing(row));
    rows.set_height(row, height);
    return height - before;
}

/// Rows above the anchor grow upwards, the anchor both ways, and the others downwards.
void make_room(ListRows& rows, int index, int anchor, double gain) {
    if (index <= anchor) rows.set_offset(rows.offset() - (index < anchor ? gain : gain / 2));
}

/// What lies above a collapsing row comes down after it, but never so far as to bare the top of the list.
void close_up_from_above(ListRows& rows, double loss) {
    if (rows.reaches_first_item()) loss = std::min(loss, std::max(-rows.offset(), 0.0));
    rows.set_offset(rows.offset() + loss);
}

/// From the top down.
std::vector<Gap> find_gaps(const ListRows& rows) {
    std::vector<Gap> gaps;
    const std::size_t size = rows.all().size();
    int previous = rows.begin();
    std::size_t after_previous = 0;
    for (std::size_t place = 0; place < size; ++place) {
        const ListItem& row = *rows.all()[place];
        if (collapsing(row)) continue;
        if (row.index() > previous + 1) gaps.push_back({previous, row.index(), after_previous, place});
        previous = row.index();
        after_previous = place + 1;
    }
    if (rows.end() > previous + 1) gaps.push_back({previous, rows.end(), size, size});
    return gaps;
}

/// Items that were inserted beyond an edge of the list get their rows when they are scrolled to.
void skip_gaps_out_of_view(ListRows& rows, int anchor) {
    for (const Gap& gap : find_gaps(rows)) {
        if (gap.hi == rows.end()) {
            if (rows.offset() + rows.content_height() >= rows.viewport().height) rows.set_end(gap.lo + 1);
        } else if (gap.lo == rows.begin() && rows.offset() <= 0 && anchor != kTopEdge) {
            rows.set_begin(gap.hi - 1);
        }
    }
}

/// Gives a row to the item nearest the anchor, below it for choice. False when there is no gap.
bool fill_nearest_gap(ListRows& rows, int anchor) {
    const std::vector<Gap> gaps = find_gaps(rows);
    if (gaps.empty()) return false;
    const auto below = std::ranges::find_if(gaps, [anchor](const Gap& gap) { return gap.hi >= anchor; });
    const Gap& gap = below != gaps.end() ? *below : gaps.back();
    rows.add_growing_row(anchor >= gap.hi ? gap.hi - 1 : gap.lo + 1, anchor <= gap.lo ? gap.after_lo : gap.before_hi);
    return true;
}

bool has_room_to_grow(const ListRows& rows) {
    return std::ranges::count_if(rows.all(), [](const auto& row) { return row->animating(); }) < kMaxGrowingRows;
}

} // namespace

bool RowAnimation::update(const ListItem* pressed, double dt) {
    const int anchor = anchor_index(pressed);
    const bool changed = step_heights(anchor, kGrowthSpeed * dt);
    skip_gaps_out_of_view(rows_, anchor);
    while (has_room_to_grow(rows_)) {
        if (!fill_nearest_gap(rows_, anchor_index(pressed))) break;
    }
    return changed;
}

int RowAnimation::anchor_index(const ListItem* pressed) const {
    if (pressed != nullptr) return pressed->index();
    if (rows_.offset() >= rows_.highest_offset()) return kTopEdge;
    return kept_anchor_ && !collapsing(*kept_anchor_) ? kept_anchor_->index() : rows_.begin() + 1;
}

bool RowAnimation::step_heights(int anchor, double step) {
    kept_anchor_ = nullptr;
    bool changed = false;
    int previous = rows_.begin();
    for (std::size_t place = 0; place < rows_.all().size();) {
        ListItem& row = *rows_.all()[place];
        const double gain = step_height(rows_, row, step);
        changed = changed || gain != 0;
        if (!collapsing(row)) {
            make_room(rows_, row.index(), anchor, gain);
            previous = row.index();
        } else if (previous < anchor) {
            close_up_from_above(rows_, -gain);
            kept_anchor_ = rows_.find(anchor);
        }
        if (collapsing(row) && row.animated_height() == 0) {
            rows_.drop_row(place);
        } else {
            ++place;
        }
    }
    return changed;
}

} // namespace kivrel
