#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include "contacts/model/call_log.h"
#include "contacts/model/contact_entry.h"
#include "contacts/model/contact_lists.h"
#include "contacts/model/contact_manager.h"
#include "contacts/model/document_listeners.h"
#include "contacts/model/favorites.h"
#include "contacts/model/number_index.h"
#include "contacts/model/recent_calls.h"
#include "contacts/model/sorting.h"
#include "host/singleton.h"

namespace kivrel::contacts {

/// The program's data model: every contact, in the orderings that the screens show, and the recent calls.
///
/// It never changes a contact itself. Edits go to `store()`, and the lists follow when the store's notice comes
/// back; each step is told to every `DocumentListener`. There are no locks: the loader thread builds and loads it,
/// and from the hand-over on only the UI thread uses it.
class Document final : public Singleton<Document>, private ContactManagerListener, private CallLogListener {
public:
    Document();

    static Document* get_instance() { return instance(); }

    /// Reads the contacts, the favourites and the call log. Once.
    void load();

    ContactManager& store() { return store_; }
    DocumentListeners& listeners() { return listeners_; }

    const EntryList& sorted() const { return lists_.sorted(); }
    const EntryList& filtered() const { return lists_.filtered(); }
    const EntryList& favorites() const { return favorites_.entries(); }
    const std::vector<RecentCall>& recents() const { return recents_.calls(); }

    /// Null when there is no such contact. The entry lives until its contact is removed.
    const ContactEntry* find_entry(int oid) const;

    /// The contact whose Mobile field is the same line as `number`, or null.
    const ContactEntry* find_contact_by_number(std::u16string_view number) const;

    Sorting sorting() const { return lists_.sorting(); }
    void set_sorting(Sorting sorting);

    /// Narrows `filtered` to the dial pad's text, in which the digit 1 separates words.
    void set_filter_string(std::u16string_view text) { lists_.set_filter_string(text); }
    FilterMatch matches_filter(const ContactEntry& entry) const { return lists_.filter().match(entry.record); }

    void add_favorite(int oid);
    void remove_favorite(int oid);

    /// Takes in the calls made since the last time.
    void update_log() { call_log_.run(); }

    /// Stores a new contact and lists it as stored, ahead of the notice, so that whoever opens it hears of all that
    /// happens to it.
    platform::WriteResult<const ContactEntry*> create_contact(ContactRecord record);
    ChangeResult delete_contact(int oid) { return store_.delete_contact(oid); }

    /// The developer's command that gives the first contacts the numbers of the recent calls as their mobiles.
    void bind_contacts();

    // These hand over to another program and return at once. They fail silently.
    static void call(std::u16string_view number);
    static void send_sms(std::u16string_view number);
    static void send_email(std::u16string_view address);
    static void open_url(std::u16string_view url);

private:
    void on_contact_added(ContactRecord record) override;
    void on_contact_changed(int oid) override;
    void on_contact_removed(int oid, Removal removal) override;
    void on_call_added(const CallLogEntry& call) override;

    void load_contacts();
    ContactEntry* find_mutable_entry(int oid);
    ContactEntry& create_entry(ContactRecord record);
    void change_entry(ContactEntry& entry, ContactRecord record);
    void remove_from_lists(const ContactEntry& entry);

    DocumentListeners listeners_;
    ContactManager store_{*this};
    CallLog call_log_{*this};
    std::unordered_map<int, ContactEntry> contacts_; ///< By item id. Its elements never move.
    ContactLists lists_;
    Favorites favorites_{listeners_};
    NumberIndex numbers_;
    RecentCalls recents_{listeners_, numbers_};
    bool loaded_ = false;
};

} // namespace kivrel::contacts
