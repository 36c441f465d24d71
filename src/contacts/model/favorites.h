#pragma once

#include <functional>
#include <set>

#include "contacts/model/contact_entry.h"
#include "contacts/model/document_listeners.h"
#include "contacts/model/sorting.h"

namespace kivrel::contacts {

/// The favourite contacts. Keeps their `is_favorite` flags, and saves the list after every change.
class Favorites {
public:
    explicit Favorites(const DocumentListeners& listeners) : listeners_(listeners) {}

    const EntryList& entries() const { return entries_; }

    /// Reads the saved list. `find_entry` gives the entry with an item id, or null. Tells nobody.
    void load_favorites(const std::function<ContactEntry*(int)>& find_entry);

    /// Tells nobody.
    void sort(EntryOrder order);

    /// These do nothing when the entry already is as asked.
    void add(ContactEntry& entry, EntryOrder order);
    void remove(ContactEntry& entry);

    /// Like `remove`, but it stays in the saved list.
    void set_aside(ContactEntry& entry);

    /// A saved favourite whose card was missing becomes one again when the card turns up.
    void on_contact_added(ContactEntry& entry, EntryOrder order);

    /// A changed favourite keeps its place until the next sort.
    void on_contact_changed(const ContactEntry& entry) const;

private:
    int index_of(const ContactEntry& entry) const;
    void save_favorites() const;

    const DocumentListeners& listeners_;
    EntryList entries_;
    std::set<int> absent_oids_; ///< Saved favourites without a readable card. They stay in the file.
};

} // namespace kivrel::contacts
