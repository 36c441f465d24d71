#pragma once

#include <optional>
#include <unordered_set>
#include <vector>

#include "contacts/model/contact_record.h"
#include "engine/render/geometry.h"
#include "host/message_sink.h"
#include "platform/phone/address_book.h"

namespace kivrel::contacts {

/// A card that vanished was deleted by another program, or is out of reach for now, as on an unmounted disk.
enum class Removal { Deleted, Vanished };

class ContactManagerListener {
public:
    virtual ~ContactManagerListener() = default;

    virtual void on_contact_added(ContactRecord record) = 0;
    virtual void on_load_progress(int /*index*/, int /*count*/) {}
    /// The listener reads the contact again itself.
    virtual void on_contact_changed(int oid) = 0;
    virtual void on_contact_removed(int oid, Removal removal) = 0;
};

enum class ContactDialog { View, Edit };

/// What a change to a contact came to: made, or why not.
using ChangeResult = platform::WriteResult<>;

/// The contact store: the only part of the program that talks to the phone's address book. It keeps no copy of
/// the contacts, and the listener hears of a write only when the book's notice comes back, as for anybody's write.
/// Failures are told by the result alone, with their cause. One thread at a time.
class ContactManager : public MessageSink {
public:
    explicit ContactManager(ContactManagerListener& listener);

    /// Every readable contact, in the book's order and without photos.
    std::vector<ContactRecord> load_contacts();
    std::optional<ContactRecord> read_contact(int oid);

    /// Creates a contact from the record and gives the record its `oid`.
    ChangeResult add_contact(ContactRecord& record);

    /// Deletes the contact while it is still as `add_contact` makes one from an empty record: nobody, the user or
    /// another program, has given it anything since, not even what the program does not show. True when it went.
    platform::WriteResult<bool> delete_if_blank(int oid) { return book_.remove_if_blank(oid); }

    /// Writes the three names and the record's fields. Kinds that the record has no field of stay as they are.
    ChangeResult update_contact(const ContactRecord& record);

    /// Writes only the record's three names, or only that field, to the contact as it is now.
    ChangeResult update_names(const ContactRecord& record);
    ChangeResult update_field(int oid, const ContactField& field);

    ChangeResult delete_contact(int oid);

    /// Runs the system's own dialog on the contact, and returns when it has closed, with what came of its edits.
    ChangeResult show_contact(int oid, ContactDialog dialog);

    /// Lets the user choose a file as the photo. One that is unreadable or no picture leaves the old photo, and a
    /// choice that is cancelled changes nothing.
    ChangeResult set_picture(int oid);
    ChangeResult remove_picture(int oid);

    /// The photo fitted into a box of that size; the empty picture when there is none or it cannot be decoded.
    Picture load_picture(int oid, Point box);

    void attach_window(platform::MessagePort& window) override;
    void on_window_message(const platform::Message& message) override;

private:
    void on_item_created(int oid);
    void on_item_changed(int oid);
    void on_item_deleted(int oid, Removal removal);

    ContactManagerListener& listener_;
    platform::AddressBook book_;
    /// Created items that could not be read when their notice came. The listener has yet to hear of them.
    std::unordered_set<int> unannounced_;
};

} // namespace kivrel::contacts
