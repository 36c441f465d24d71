#pragma once

#include <string>
#include <unordered_map>

#include "contacts/model/contact_entry.h"

namespace kivrel::contacts {

/// Finds contacts by the `phone_key` of their Mobile fields.
class NumberIndex {
public:
    void add_numbers(const ContactEntry& entry);

    /// To be called while the entry still holds the fields with which it was added.
    void remove_numbers(const ContactEntry& entry);

    /// The contact that was added first under that key, or null. Nobody has the empty key.
    const ContactEntry* find(const std::u16string& key) const;

private:
    std::unordered_map<std::u16string, EntryList> owners_;
};

} // namespace kivrel::contacts
