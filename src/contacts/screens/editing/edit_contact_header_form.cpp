#include "contacts/screens/editing/edit_contact_header_form.h"

#include "contacts/model/document.h"
#include "contacts/screens/failed_change.h"
#include "engine/widgets/widget_binding.h"

namespace kivrel::contacts {

EditContactHeaderForm::EditContactHeaderForm(Properties& bundle)
    : Screen(bundle), ContactFollower("EditContactHeaderForm") {
    reload_skin(bundle);
}

void EditContactHeaderForm::open(const ContactRecord& record) {
    show_names(record);
    push();
    names_.front().edit->take_focus();
}

void EditContactHeaderForm::reload_skin(Properties& bundle) {
    load_node(*this, bundle, u"EditContactHeaderForm");
    bind_button(*this, u"cancel", this);
    for (NameEdit& name : names_) name.edit = &bind_label_edit(*this, name.id, nullptr).edit();
    show_names(record_); // or the new, empty texts would count as an edit
}

void EditContactHeaderForm::on_click(ButtonElement& /*cancel*/, const ButtonEvent& /*event*/) {
    pop();
    save_edited_names();
}

std::optional<int> EditContactHeaderForm::followed_contact() const {
    return visible() ? std::optional(record_.oid) : std::nullopt;
}

void EditContactHeaderForm::on_contact_change(const ContactEntry& entry) {
    // A sync may touch the card at any moment. What is being typed gives way only to a change of that very name.
    for (const NameEdit& name : names_) {
        if (entry.record.*name.name != record_.*name.name) name.edit->set_text(entry.record.*name.name);
    }
    record_ = entry.record;
}

void EditContactHeaderForm::show_names(const ContactRecord& record) {
    record_ = record;
    for (const NameEdit& name : names_) name.edit->set_text(record_.*name.name);
}

void EditContactHeaderForm::save_edited_names() const {
    // Another program may have changed the contact since its last notice, so the edit goes onto a fresh reading.
    ContactManager& store = Document::get_instance()->store();
    auto current = store.read_contact(record_.oid);
    if (!current) return tell_if_failed(platform::WriteFailure::Gone, ContactChange::Edit, record_.oid, bundle());
    for (const NameEdit& name : names_) {
        if (name.edit->text() != record_.*name.name) (*current).*name.name = name.edit->text();
    }
    tell_if_failed(store.update_names(*current).failure(), ContactChange::Edit, record_.oid, bundle());
}

} // namespace kivrel::contacts
