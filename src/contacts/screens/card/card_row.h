#pragma once

#include "contacts/model/contact_entry.h"
#include "engine/scene/list_item.h"
#include "engine/widgets/button_element.h"

namespace kivrel::contacts {

enum class CardMode { View, Edit };

/// What the rows of a card show.
struct CardContent {
    ContactEntry entry; ///< The card's own copy, which also holds the photo.
    CardMode mode = CardMode::View;
};

/// What the user asks of a card through its rows.
class CardRowListener {
public:
    virtual ~CardRowListener() = default;

    virtual void on_choose_photo() {}
    virtual void on_edit_header() {}
    virtual void on_new_field() {}
    virtual void on_delete_contact() {}
    virtual void on_row_action(int /*row*/) {}

    /// `row` now shows the button that confirms the removal of its field.
    virtual void on_confirm_shown(ListItem& /*row*/, ButtonElement& /*confirm_button*/) {}
    virtual void on_remove_field(ContactFieldKind /*kind*/) {}
};

/// A new row appears complete, while a row in view changes before the user's eyes.
inline void show_if(bool shown, Element& element, ListItem::Binding binding) {
    if (binding == ListItem::Binding::Created) {
        element.set_visible(shown);
    } else {
        element.set_visible_animated(shown);
    }
}

} // namespace kivrel::contacts
