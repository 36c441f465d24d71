#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/list_item.h"
#include "engine/widgets/button_listener.h"
#include "engine/widgets/menu_provider.h"

namespace kivrel {

/// A row of a `PopupMenu`. Its skin node may hold "#text", the marks "separator" and "checked", and the buttons
/// "Help", "Minimize" and "Exit".
class MenuItemView : public ListItem {
public:
    /// It borrows all four. `row_node` draws the items that name no style; `listener` hears the row's buttons.
    MenuItemView(const Properties& skin, const std::vector<MenuItem>& items, std::u16string_view row_node,
                 ButtonListener& listener)
        : skin_(skin), items_(items), row_node_(row_node), listener_(listener) {}

    /// Throws `NodeNotFoundInSkin`.
    void bind(ListElement& list, Binding binding) override;

private:
    void show_mark(std::u16string_view id, bool shown);
    void bind_buttons();

    const Properties& skin_;
    const std::vector<MenuItem>& items_;
    std::u16string_view row_node_;
    ButtonListener& listener_;
};

} // namespace kivrel
