#pragma once

#include <cmath>
#include <cstddef>
#include <deque>
#include <optional>
#include <vector>

#include "engine/scene/list_item.h"
#include "engine/widgets/list/row_host.h"

namespace kivrel {

struct RowHit {
    ListItem* row = nullptr;
    Point point; ///< From the row's corner.
};

inline int to_pixel(double y) {
    return static_cast<int>(std::floor(y));
}

/// Rows take up whole pixels, so that every walk over them comes to the same places.
inline int shown_height(const ListItem& row) {
    return to_pixel(row.animated_height());
}

/// The row's item was removed, and the row stays only until it has shrunk to nothing.
inline bool collapsing(const ListItem& row) {
    return row.index() == ListItem::kNoIndex;
}

/// The window of rows that a list holds over its items.
///
/// The window spans the items strictly between `begin()` and `end()`, and their rows are in order, top to bottom.
/// Two things can disturb it until `RowAnimation` has dealt with them: an item that was inserted has no row yet (a
/// gap), and the row of an item that was removed is still there (collapsing).
class ListRows {
public:
    explicit ListRows(RowHost& host) : host_(host) {}

    const std::deque<Owned<ListItem>>& all() const { return rows_; }

    /// For a loop that may reach a listener, and so change the rows. Valid inside a `DispatchScope`.
    std::vector<ListItem*> snapshot() const;

    ListItem* find(int index) const;
    std::optional<int> top_of(int index) const;

    /// A collapsing row is never hit.
    RowHit row_at(Point point) const;

    /// @name The items
    /// @{
    int count() const { return count_; }
    int begin() const { return begin_; }
    int end() const { return end_; }
    bool reaches_first_item() const { return begin_ == -1; }
    bool reaches_last_item() const { return end_ == count_; }

    /// Drops every row; the next fill starts with item `first` at the upper border.
    void restart(int count, int first);
    void on_item_inserted(int index);
    void on_item_removed(int index);
    /// @}

    /// @name Scrolling
    /// @{
    Viewport viewport() const { return host_.viewport(); }

    /// The y of the first row. It is no measure of the way scrolled: it jumps as rows come and go at the top.
    double offset() const { return offset_; }
    void set_offset(double offset) { offset_ = offset; }
    int top() const { return to_pixel(offset_); }

    int content_height() const { return content_height_; }

    /// The content height once the items' rows have finished growing.
    int target_height() const;

    /// The offsets at which the first item rests at the upper border, and the last item at the lower one; infinite
    /// while that item is outside the window. In a short list the lowest lies above the highest, which then counts.
    double highest_offset() const;
    double lowest_offset() const;

    /// Brings an offset that is past either of them back; true when it was.
    bool clamp_offset();

    /// Moves the rows down by `distance`, but not past an end. False when they were at that end already.
    bool scroll_within_ends(double distance);

    void on_height_changed(int gain);

    /// Makes the rows that have come into view and drops those that have left it.
    void fill_viewport();
    /// @}

    /// @name For `RowAnimation`
    /// @{
    /// Puts a row of no height at `place` for an item in a gap, unless the item is gone.
    void add_growing_row(int index, std::size_t place);
    void drop_row(std::size_t place);
    void set_height(ListItem& row, double height);
    void fit_width(ListItem& row) const { host_.fit_width(row); }

    /// Leaves a gap at the edge of the window outside it.
    void set_begin(int begin) { begin_ = begin; }
    void set_end(int end) { end_ = end; }
    /// @}

private:
    void delete_all_rows();
    void add_row_above();
    void add_row_below();
    void drop_first_row();
    void drop_last_row();
    void pull_down_to_lower_border();

    RowHost& host_;
    std::deque<Owned<ListItem>> rows_;
    int count_ = 0;
    int begin_ = -1;
    int end_ = 0;
    double offset_ = 0.0;
    int content_height_ = 0;
    bool relayout_ = true; ///< The next fill closes any space below the last item at once, not by the spring.
};

} // namespace kivrel
