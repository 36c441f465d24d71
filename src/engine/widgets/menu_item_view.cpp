/*
 * Fills a popup's row from the `MenuItem` at its index, loading the skin node first because the
 * text, marks and buttons live in it.
 */
#include "engine/widgets/menu_item_view.h"

#include "engine/scene/properties.h"
#include "engine/widgets/widget_binding.h"

namespace kivrel {

void MenuItemView::bind(ListElement& /*list*/, Binding /*binding*/) {
    const MenuItem& item = items_.at(index());

    std::u16string node = item.style.empty() ? std::u16string(row_node_) : item.style;
    // A disabled item of style "Row" loads "RowDisabled".
    if (!item.enabled) node += u"Disabled";
    load_node(*this, skin_, node);

    if (item.id != kButtonRowId) set_property(u"#text", item.text.empty() ? skin_.lookup(item.id) : item.text);
    show_mark(u"separator", item.separator);
    show_mark(u"checked", item.checked);
    bind_buttons();
}

void MenuItemView::show_mark(std::u16string_view id, bool shown) {
    if (Element* mark = try_bind_element(*this, id)) mark->set_visible(shown);
}

void MenuItemView::bind_buttons() {
    bool has_all = true;
    for (const std::u16string_view id : {u"Help", u"Minimize", u"Exit"}) {
        // The loop does not stop at a missing button, so those present still get the listener.
        // Only a row with all three becomes unselectable.
        if (try_bind_button(*this, id, &listener_) == nullptr) has_all = false;
    }
    set_selectable(!has_all);
}

} // namespace kivrel
