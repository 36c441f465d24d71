#pragma once

#include "engine/scene/list_item.h"

namespace kivrel {

/// The room that a list has for its rows. Like every y in this folder, it is counted from the list's top edge.
struct Viewport {
    int height = 0;
    int border_min = 0; ///< Kept free above the first item's row, at rest.
    int border_max = 0; ///< Kept free below the last item's row, at rest.
};

/// What the rows need of the list that shows them.
class RowHost {
public:
    virtual Viewport viewport() const = 0;

    /// Rows are made down to here, which is beyond the viewport in a list that grows with them.
    virtual int fill_height() const = 0;

    /// A row that is bound and laid out. Null when the item turned out to be gone, and has been removed.
    virtual Owned<ListItem> create_row(int index) = 0;

    /// Lays the row out for the list's width, which gives it its final height.
    virtual void fit_width(ListItem& row) const = 0;

    /// The row has lost its item or has left the view. The host may change the list from in here.
    virtual void on_row_leaving(ListItem& row) = 0;

protected:
    ~RowHost() = default;
};

} // namespace kivrel
