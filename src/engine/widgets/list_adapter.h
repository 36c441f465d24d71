#pragma once

#include "engine/scene/list_item.h"

namespace kivrel {

/// Where a `ListElement` gets its rows. The list borrows its adapter, which must outlive it or see it discarded.
class ListAdapter {
public:
    virtual ~ListAdapter() = default;

    /// The user chose an item. Anything may happen in here: the items may change, the list may be thrown away.
    virtual void on_item_click(ListElement& list, int index) = 0;

    /// A new row for the item, which the list then binds. Null when the item no longer exists: the list takes it as
    /// removed. Neither this nor the row's `bind` may change the list.
    virtual Owned<ListItem> create_item(ListElement& list, int index) = 0;
};

} // namespace kivrel
