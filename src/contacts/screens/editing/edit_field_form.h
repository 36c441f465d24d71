#pragma once

#include "contacts/screens/editing/contact_follower.h"
#include "contacts/screens/screen.h"
#include "engine/widgets/label_edit_element.h"

namespace kivrel::contacts {

/// Edits the value of one field. Its one button, "cancel", saves and closes; an empty value removes the field.
class EditFieldForm final : public Screen, private ContactFollower, private ButtonListener {
public:
    explicit EditFieldForm(Properties& bundle);

    /// The contact need not have a field of that kind yet.
    void open(const ContactRecord& record, ContactFieldKind kind);

private:
    void reload_skin(Properties& bundle) override;
    void on_click(ButtonElement& cancel, const ButtonEvent& event) override;
    std::optional<int> followed_contact() const override;
    void on_contact_change(const ContactEntry& entry) override;
    void on_contact_remove() override { pop(); }

    void show_field(const ContactField& field);

    LabelEditElement* edit_ = nullptr;
    int oid_ = 0;
    ContactField field_; ///< As last shown: a text that differs from it is the user's edit.
};

} // namespace kivrel::contacts
