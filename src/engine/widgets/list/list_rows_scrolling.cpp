#include <algorithm>
#include <limits>
#include <utility>

#include "engine/widgets/list/list_rows.h"

namespace kivrel {
namespace {

constexpr double kUnlimited = std::numeric_limits<double>::infinity();

} // namespace

double ListRows::highest_offset() const {
    return reaches_first_item() ? viewport().border_min : kUnlimited;
}

double ListRows::lowest_offset() const {
    const Viewport view = viewport();
    return reaches_last_item() ? view.height - view.border_max - content_height_ : -kUnlimited;
}

bool ListRows::clamp_offset() {
    const bool past_an_end = offset_ < lowest_offset() || offset_ > highest_offset();
    offset_ = std::min(std::max(offset_, lowest_offset()), highest_offset());
    return past_an_end;
}

bool ListRows::scroll_within_ends(double distance) {
    if (distance > 0 ? offset_ >= highest_offset() : offset_ <= lowest_offset()) return false;
    offset_ += distance;
    fill_viewport(); // Only now may an end turn out to be near.
    if (clamp_offset()) fill_viewport();
    return true;
}

void ListRows::on_height_changed(int gain) {
    if (gain < 0 && reaches_last_item()) offset_ += gain; // The last row stays in view.
    relayout_ = true;
}

void ListRows::fill_viewport() {
    const DispatchScope scope;
    const int bottom = host_.fill_height();
    while (!reaches_first_item() && offset_ > 0) add_row_above();
    while (!rows_.empty() && offset_ + rows_.front()->animated_height() < 0) drop_first_row();
    while (!reaches_last_item() && offset_ + content_height_ < bottom) add_row_below();
    while (!rows_.empty() && offset_ + content_height_ - rows_.back()->animated_height() > bottom) drop_last_row();
    if (std::exchange(relayout_, false) || rows_.empty()) pull_down_to_lower_border();
}

void ListRows::add_row_above() {
    Owned<ListItem> row = host_.create_row(begin_);
    if (row == nullptr) return;
    set_height(*row, row->height());
    offset_ -= row->height();
    --begin_;
    rows_.push_front(std::move(row));
}

void ListRows::add_row_below() {
    Owned<ListItem> row = host_.create_row(end_);
    if (row == nullptr) return;
    set_height(*row, row->height());
    ++end_;
    rows_.push_back(std::move(row));
}

void ListRows::drop_first_row() {
    const ListItem& row = *rows_.front();
    offset_ += row.animated_height();
    if (!collapsing(row)) begin_ = row.index();
    drop_row(0);
}

void ListRows::drop_last_row() {
    const ListItem& row = *rows_.back();
    if (!collapsing(row)) end_ = row.index();
    drop_row(rows_.size() - 1);
}

void ListRows::pull_down_to_lower_border() {
    if (offset_ >= lowest_offset()) return;
    offset_ = lowest_offset();
    while (!reaches_first_item() && offset_ > 0) add_row_above();
    offset_ = std::min(offset_, highest_offset());
}

} // namespace kivrel
