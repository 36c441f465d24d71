#pragma once

#include <string>

#include "contacts/model/contact_entry.h"

namespace kivrel::contacts {

/// The sort modes, with the values under which they are stored.
enum class Sorting { ByFirstName = 0, ByLastName = 1, ByCompany = 2 };

/// The key that decides first in that mode. Lists are ascending in it, code unit by code unit.
const std::u16string& leading_key(const ContactEntry& entry, Sorting sorting);

/// The total order of a sort mode: by the three keys, then by item id.
struct EntryOrder {
    Sorting sorting;

    bool operator()(const ContactEntry* a, const ContactEntry* b) const;

    void sort(EntryList& list) const;

    /// Inserts the entry behind all that do not come after it, and returns its index.
    int insert(EntryList& list, const ContactEntry& entry) const;
};

/// The mode kept in the registry; by last name when there is none or it makes no sense.
Sorting stored_sorting();
void store_sorting(Sorting sorting);

} // namespace kivrel::contacts
