#include "engine/widgets/list/list_rows.h"

#include <algorithm>
#include <utility>

namespace kivrel {

std::vector<ListItem*> ListRows::snapshot() const {
    std::vector<ListItem*> rows;
    rows.reserve(rows_.size());
    for (const auto& row : rows_) rows.push_back(row.get());
    return rows;
}

ListItem* ListRows::find(int index) const {
    if (index <= begin_ || index >= end_) return nullptr;
    const auto found = std::ranges::find_if(rows_, [index](const auto& row) { return row->index() == index; });
    return found != rows_.end() ? found->get() : nullptr;
}

std::optional<int> ListRows::top_of(int index) const {
    int y = top();
    for (const auto& row : rows_) {
        if (row->index() == index && !collapsing(*row)) return y;
        y += shown_height(*row);
    }
    return std::nullopt;
}

RowHit ListRows::row_at(Point point) const {
    point.y -= top();
    for (const auto& row : rows_) {
        if (0 <= point.y && point.y < shown_height(*row) && !collapsing(*row)) return {row.get(), point};
        point.y -= shown_height(*row);
    }
    return {};
}

void ListRows::delete_all_rows() {
    content_height_ = 0;
    const auto former_rows = std::exchange(rows_, {}); // A row that goes finds the list empty already.
}

void ListRows::restart(int count, int first) {
    delete_all_rows();
    count_ = count;
    begin_ = first - 1;
    end_ = first;
    offset_ = viewport().border_min;
    relayout_ = true;
}

void ListRows::on_item_inserted(int index) {
    if (index <= begin_) ++begin_;
    if (index < end_ || reaches_last_item()) ++end_;
    ++count_;
    for (const auto& row : rows_) {
        if (row->index() >= index) row->set_index(row->index() + 1);
    }
}

void ListRows::on_item_removed(int index) {
    ListItem* const orphan = find(index);
    if (index <= begin_) --begin_;
    if (index < end_) --end_;
    --count_;
    for (const auto& row : rows_) {
        if (row->index() > index) row->set_index(row->index() - 1);
    }
    if (orphan == nullptr) return;
    orphan->set_index(ListItem::kNoIndex);
    orphan->set_animating(false);
    host_.on_row_leaving(*orphan);
}

int ListRows::target_height() const {
    int height = 0;
    for (const auto& row : rows_) height += collapsing(*row) ? shown_height(*row) : row->height();
    return height;
}

void ListRows::add_growing_row(int index, std::size_t place) {
    Owned<ListItem> row = host_.create_row(index);
    if (row == nullptr) return;
    row->set_animating(true);
    rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(place), std::move(row));
}

void ListRows::drop_row(std::size_t place) {
    const Owned<ListItem> row = std::move(rows_[place]);
    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(place));
    content_height_ -= shown_height(*row);
    host_.on_row_leaving(*row);
}

void ListRows::set_height(ListItem& row, double height) {
    content_height_ += to_pixel(height) - shown_height(row);
    row.set_animated_height(height);
}

} // namespace kivrel
