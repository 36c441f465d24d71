#pragma once

#include <optional>

#include "contacts/screens/editing/contact_follower.h"
#include "contacts/screens/editing/field_rows.h"
#include "contacts/screens/screen.h"
#include "engine/widgets/button_element.h"

namespace kivrel::contacts {

class FieldKindListener {
public:
    virtual ~FieldKindListener() = default;

    /// Called while the chooser is still on the stack. `contact` is null for one that is yet to be created.
    virtual void on_field_kind_chosen(const ContactEntry* contact, ContactFieldKind kind) = 0;
};

/// The kind chooser: lists the kinds of field that a contact does not have yet.
class SelectFieldForm final : public Screen, private ContactFollower, private ListAdapter, private ButtonListener {
public:
    enum class Offer { AllKinds, PhoneKinds };

    explicit SelectFieldForm(Properties& bundle);

    /// `contact` is copied, and is null for one that is yet to be created.
    void show(const ContactEntry* contact, FieldKindListener& listener, Offer offer);

    /// Forgets the contact and leaves the stack, if it is there. The listener is not told.
    void close();

    bool on_key(const KeyEvent& event) override;

private:
    void reload_skin(Properties& bundle) override;
    void on_click(ButtonElement& /*cancel*/, const ButtonEvent& /*event*/) override { close(); }
    void on_item_click(ListElement& /*list*/, int index) override { on_item_chosen(index); }
    Owned<ListItem> create_item(ListElement& list, int index) override;
    std::optional<int> followed_contact() const override;
    void on_contact_change(const ContactEntry& entry) override;
    void on_contact_remove() override { close(); }

    bool is_offered(ContactFieldKind kind) const;
    FieldRows offered_rows() const;
    void on_item_chosen(int row);

    ButtonElement* cancel_ = nullptr;
    ListElement* list_ = nullptr;
    FieldRows rows_;
    Offer offer_ = Offer::AllKinds;
    std::optional<ContactEntry> contact_;
    FieldKindListener* listener_ = nullptr;
};

} // namespace kivrel::contacts
