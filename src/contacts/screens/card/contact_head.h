#pragma once

#include "contacts/screens/card/card_row.h"
#include "engine/scene/properties.h"
#include "engine/widgets/image_element.h"
#include "engine/widgets/multi_element.h"
#include "engine/widgets/text_element.h"

namespace kivrel::contacts {

/// The top of a card: the names, the photo and the favourite's star.
class ContactHead : public ListItem, private ButtonListener, private ToggleListener {
public:
    ContactHead(const Properties& bundle, const CardContent& card, CardRowListener& listener);

    void bind(ListElement& list, Binding binding) override;

private:
    using ButtonListener::on_press_changed;
    using ToggleListener::on_click;
    using ToggleListener::on_press_changed;

    void on_click(ButtonElement& button, const ButtonEvent& event) override;
    void on_state_changed(MultiElement& favorite, ChangedBy changed_by) override;

    const Properties& bundle_;
    const CardContent& card_;
    CardRowListener& listener_;
    TextElement* first_name_ = nullptr;
    TextElement* last_name_ = nullptr;
    TextElement* company_ = nullptr;
    MultiElement* favorite_ = nullptr;
    ButtonElement* choose_photo_ = nullptr;
    ButtonElement* edit_header_ = nullptr;
    ImageElement* photo_ = nullptr;
    Picture placeholder_;
    /// What a skin may draw under a transparent placeholder. A photo may leave some of its box clear, which must not
    /// show it.
    Element* placeholder_figure_ = nullptr;
};

} // namespace kivrel::contacts
