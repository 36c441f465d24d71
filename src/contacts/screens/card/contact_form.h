#pragma once

#include "contacts/screens/card/card_list.h"
#include "contacts/screens/card/card_menu.h"
#include "contacts/screens/editing/edit_contact_header_form.h"
#include "contacts/screens/editing/edit_field_form.h"
#include "contacts/screens/editing/select_field_form.h"
#include "engine/widgets/multi_element.h"

namespace kivrel::contacts {

/// The contact card. It calls, writes to and opens a contact's fields and, in edit mode, leads to the forms that
/// change them. It never changes what it shows by itself: an edit goes to the store, and comes back as a hint.
class ContactForm final : public Screen,
                          private ContactFollower,
                          private CardRowListener,
                          private FieldKindListener,
                          private ButtonListener,
                          private ToggleListener {
public:
    explicit ContactForm(Properties& bundle);
    ContactForm(const ContactForm&) = delete;
    ContactForm& operator=(const ContactForm&) = delete;
    /// The program's end closes the card too.
    ~ContactForm() override;

    /// Opens the card on a copy of the entry. Edit mode is for a contact that has just been created: when the card
    /// closes or turns to another contact while that is still blank, the contact is deleted again.
    void set_contact(const ContactEntry& entry, CardMode mode);

    bool on_key(const KeyEvent& event) override;
    bool on_pointer(const PointerEvent& event) override;

private:
    using ButtonListener::on_press_changed;
    using ToggleListener::on_click;
    using ToggleListener::on_press_changed;

    void reload_skin(Properties& bundle) override;
    void on_click(ButtonElement& button, const ButtonEvent& event) override;
    void on_state_changed(MultiElement& edit_mode, ChangedBy changed_by) override;

    void on_document_refresh(const DocumentHint& hint) override;
    std::optional<int> followed_contact() const override { return record().oid; }
    void on_contact_change(const ContactEntry& entry) override;
    void on_contact_remove() override;

    void on_choose_photo() override { menu_.edit_photo(); }
    void on_edit_header() override { edit_header_form_.open(record()); }
    void on_new_field() override;
    void on_delete_contact() override { menu_.confirm_delete(); }
    void on_row_action(int row) override;
    void on_confirm_shown(ListItem& row, ButtonElement& confirm_button) override;
    void on_remove_field(ContactFieldKind kind) override;
    void on_field_kind_chosen(const ContactEntry* contact, ContactFieldKind kind) override;

    const ContactRecord& record() const { return card_.entry.record; }
    bool editing() const { return card_.mode == CardMode::Edit; }
    void take_entry(const ContactEntry& entry);
    void discard_if_blank();
    void show_mode();
    bool misses_confirm_button(Point pen) const;

    CardContent card_;
    bool just_created_ = false;
    CardList list_;
    SelectFieldForm select_field_form_;
    EditFieldForm edit_field_form_;
    EditContactHeaderForm edit_header_form_;
    CardMenu menu_;
    ButtonElement* cancel_ = nullptr;
    Element* padding_ = nullptr;
    MultiElement* edit_mode_ = nullptr;
    ElementRef<ListItem> confirm_row_;
    ElementRef<ButtonElement> confirm_button_;
};

} // namespace kivrel::contacts
