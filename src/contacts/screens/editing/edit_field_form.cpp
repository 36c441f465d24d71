#include "contacts/screens/editing/edit_field_form.h"

#include "contacts/model/document.h"
#include "contacts/screens/failed_change.h"
#include "engine/scene/properties.h"
#include "engine/widgets/widget_binding.h"

namespace kivrel::contacts {

EditFieldForm::EditFieldForm(Properties& bundle) : Screen(bundle), ContactFollower("EditFieldForm") {
    reload_skin(bundle);
}

void EditFieldForm::open(const ContactRecord& record, ContactFieldKind kind) {
    oid_ = record.oid;
    const ContactField* field = record.find_field(kind);
    show_field(field ? *field : ContactField{kind});
    push();
    edit_->edit().take_focus();
}

void EditFieldForm::reload_skin(Properties& bundle) {
    load_node(*this, bundle, u"EditFieldForm");
    bind_button(*this, u"cancel", this);
    edit_ = &bind_label_edit(*this, u"label_edit", nullptr);
    show_field(field_); // or the new, empty text would count as an edit
}

void EditFieldForm::on_click(ButtonElement& /*cancel*/, const ButtonEvent& /*event*/) {
    const ContactField edited{field_.kind, edit_->edit().text()};
    pop();
    if (edited.value == field_.value) return;
    // The card goes on showing the old value, which is the truth then.
    const ChangeResult saved = Document::get_instance()->store().update_field(oid_, edited);
    tell_if_failed(saved.failure(), ContactChange::Edit, oid_, bundle());
}

std::optional<int> EditFieldForm::followed_contact() const {
    return visible() ? std::optional(oid_) : std::nullopt;
}

void EditFieldForm::on_contact_change(const ContactEntry& entry) {
    // What is being typed gives way only to a change of this very field.
    const ContactField* field = entry.record.find_field(field_.kind);
    if (field && field->value != field_.value) show_field(*field);
}

void EditFieldForm::show_field(const ContactField& field) {
    field_ = field;
    const std::u16string kind = bundle().lookup(field_.kind_name());
    set_property(u"caption", kind); // the label itself shows only while there is neither a value nor a text box
    edit_->label().set_text(kind);
    edit_->edit().set_text(field_.value);
}

} // namespace kivrel::contacts
