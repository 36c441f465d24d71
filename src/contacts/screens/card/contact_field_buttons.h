#pragma once

#include "contacts/screens/card/card_row.h"
#include "engine/widgets/widget_binding.h"

namespace kivrel::contacts {

/// The last row of a card that is being edited: add a field, or delete the contact.
class ContactFieldButtons : public ListItem, private ButtonListener {
public:
    ContactFieldButtons(const Properties& bundle, CardRowListener& listener) : listener_(listener) {
        load_node(*this, bundle, u"ContactFieldButtons");
        set_selectable(false);
        new_field_ = &bind_button(*this, u"new_field", this);
        bind_button(*this, u"delete_contact", this);
    }

private:
    void on_click(ButtonElement& button, const ButtonEvent& /*event*/) override {
        if (&button == new_field_) {
            listener_.on_new_field();
        } else {
            listener_.on_delete_contact();
        }
    }

    CardRowListener& listener_;
    ButtonElement* new_field_ = nullptr;
};

} // namespace kivrel::contacts
