#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "contacts/model/contact_entry.h"
#include "contacts/model/dial_pad_filter.h"
#include "contacts/model/document_listeners.h"
#include "contacts/model/sorting.h"

namespace kivrel::contacts {

/// All contacts in the current order, and those of them that pass the dial pad's filter.
class ContactLists {
public:
    ContactLists(const DocumentListeners& listeners, Sorting sorting, DialPadFilter filter);

    const EntryList& sorted() const { return sorted_; }
    const EntryList& filtered() const { return filtered_; }
    Sorting sorting() const { return order_.sorting; }
    const DialPadFilter& filter() const { return filter_; }

    /// Takes the loaded entries as they come. `sort` must follow before anything else is changed.
    void assign(EntryList entries);

    /// Rebuilds both lists. Tells nobody, since the favourites have yet to follow.
    void sort(Sorting sorting);

    void set_filter_string(std::u16string_view text);

    void insert_contact(const ContactEntry& entry);
    void remove_contact(const ContactEntry& entry);

    /// Gives a listed entry its new record and moves it to where that belongs. Returns the former record.
    ContactRecord replace_record(ContactEntry& entry, ContactRecord record);

private:
    EntryList passing_entries() const;
    void insert_sorted(const ContactEntry& entry);
    void erase_sorted(int index);
    void reposition_in_sorted(const ContactEntry& entry, int index);
    void insert_filtered(const ContactEntry& entry);
    void erase_filtered(int index);
    void reposition_in_filtered(const ContactEntry& entry, std::optional<int> index);
    void notify(DocumentChange change, int index) const { listeners_.notify_listeners({change, index}); }

    const DocumentListeners& listeners_;
    EntryOrder order_;
    DialPadFilter filter_;
    EntryList sorted_;
    std::vector<NameStarts> starts_; ///< Of the entries of `sorted_`, index by index.
    EntryList filtered_;
};

} // namespace kivrel::contacts
