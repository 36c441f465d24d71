#pragma once

#include <array>

#include "contacts/screens/editing/contact_follower.h"
#include "contacts/screens/screen.h"
#include "engine/widgets/button_listener.h"
#include "engine/widgets/edit_element.h"

namespace kivrel::contacts {

/// Edits a contact's first name, last name and company. Its one button, "cancel", saves and closes.
class EditContactHeaderForm final : public Screen, private ContactFollower, private ButtonListener {
public:
    explicit EditContactHeaderForm(Properties& bundle);

    void open(const ContactRecord& record);

private:
    struct NameEdit {
        std::u16string_view id;
        std::u16string ContactRecord::*name;
        EditElement* edit = nullptr;
    };

    void reload_skin(Properties& bundle) override;
    void on_click(ButtonElement& cancel, const ButtonEvent& event) override;
    std::optional<int> followed_contact() const override;
    void on_contact_change(const ContactEntry& entry) override;
    void on_contact_remove() override { pop(); }

    void show_names(const ContactRecord& record);
    void save_edited_names() const;

    std::array<NameEdit, 3> names_{{{u"label_edit_firstname", &ContactRecord::first_name},
                                    {u"label_edit_lastname", &ContactRecord::last_name},
                                    {u"label_edit_company", &ContactRecord::company}}};
    ContactRecord record_; ///< As last shown: a text that differs from it is the user's edit.
};

} // namespace kivrel::contacts
