/*
 * Shows one field of the card and passes on what the user does with it. The row remembers only the
 * field's kind and reads the value from the card's content each time it is bound, so it keeps
 * working when that content is replaced. Which buttons it shows depends on the card's mode and the
 * field's category.
 */
#include "contacts/screens/card/contact_field_element.h"

#include "contacts/model/document.h"
#include "engine/widgets/widget_binding.h"

namespace kivrel::contacts {

ContactFieldElement::ContactFieldElement(const Properties& bundle, const CardContent& card, CardRowListener& listener,
                                         ContactFieldKind kind)
    : card_(card), listener_(listener), kind_(kind) {
    load_node(*this, bundle, u"ContactFieldElement");
    value_ = &bind_element<TextElement>(*this, u"big");
    // The label depends on the kind alone, which never changes for a row, so bind leaves it be.
    bind_element<TextElement>(*this, u"small").set_text(bundle.lookup(kind_name(kind)));
    icons_ = &bind_element<MultiElement>(*this, u"icons");
    sms_ = &bind_button(*this, u"sms", this);
    remove_ = &bind_button(*this, u"remove", this);
    bind_button(*this, u"action", this);
    confirm_remove_ = &bind_button(*this, u"confirm_remove", this);

    icons_->set_enabled(false);
    icons_->set_current(icon_index(kind));
    confirm_remove_->set_visible(false);
}

void ContactFieldElement::bind(ListElement& /*list*/, Binding binding) {
    // The card's record must have a field of this kind whenever the row is bound.
    value_->set_text(card_.entry.record.find_field(kind_)->value);

    const bool editing = card_.mode == CardMode::Edit;
    show_if(editing, *remove_, binding);
    show_if(!editing, *icons_, binding);
    // A mail field in view mode shows its icon but no sms button; in edit mode a phone field shows
    // neither, only the remove button.
    show_if(!editing && field_category(kind_) == FieldCategory::Phone, *sms_, binding);
}

void ContactFieldElement::on_click(ButtonElement& button, const ButtonEvent& /*event*/) {
    if (&button == remove_) {
        confirm_remove_->set_visible_animated(true);
        // The listener needs both: the row to find where the button is, the button to test the pen
        // against it.
        listener_.on_confirm_shown(*this, *confirm_remove_);
    } else if (&button == confirm_remove_) {
        listener_.on_remove_field(kind_);
        // Hidden whatever came of the removal, so a field that is still there takes two presses
        // again.
        confirm_remove_->set_visible(false);
    } else if (&button == sms_) {
        Document::send_sms(value_->text());
    } else {
        // Only the action button is left. The index is asked for now, as rows above may have come
        // or gone.
        listener_.on_row_action(index());
    }
}

} // namespace kivrel::contacts
