/*
 * Declares a card row that is tied to one kind of field and reads its value from the card's shared
 * content.
 */
#pragma once

#include "contacts/screens/card/card_row.h"
#include "engine/scene/properties.h"
#include "engine/widgets/multi_element.h"
#include "engine/widgets/text_element.h"

namespace kivrel::contacts {

/// The row of the card's field of one kind.
class ContactFieldElement : public ListItem, private ButtonListener {
public:
    ContactFieldElement(const Properties& bundle, const CardContent& card, CardRowListener& listener,
                        ContactFieldKind kind);

    void bind(ListElement& list, Binding binding) override;

private:
    void on_click(ButtonElement& button, const ButtonEvent& event) override;

    // Not a copy: the row sees each change of the card's content at its next bind, and the content
    // must outlive it.
    const CardContent& card_;
    CardRowListener& listener_;
    ContactFieldKind kind_;
    // These elements are bound once, in the constructor.
    TextElement* value_ = nullptr;
    MultiElement* icons_ = nullptr;
    ButtonElement* sms_ = nullptr;
    ButtonElement* remove_ = nullptr;
    ButtonElement* confirm_remove_ = nullptr;
};

} // namespace kivrel::contacts
