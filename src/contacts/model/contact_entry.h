#pragma once

#include <string>
#include <vector>

#include "contacts/model/contact_record.h"

namespace kivrel::contacts {

/// A contact as the Document holds it. A plain value: screens take copies.
struct ContactEntry {
    bool is_favorite = false;
    ContactRecord record;
    std::u16string key_first;
    std::u16string key_last;
    std::u16string key_company;

    /// Derives the three lower-cased keys from the record's names; a missing name falls back on the others.
    void compute_sort_keys();
};

/// An ordering of the Document's entries. An entry stays at its address until its contact is removed.
using EntryList = std::vector<const ContactEntry*>;

} // namespace kivrel::contacts
