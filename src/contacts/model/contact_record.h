#pragma once

#include <string>
#include <vector>

#include "contacts/model/contact_field.h"
#include "engine/render/picture.h"

namespace kivrel::contacts {

/// One contact as the store delivers it. A plain value; a contact is identified by its `oid`.
struct ContactRecord {
    int oid = 0; ///< The store's item id; 0 until the record has been read or written.
    std::u16string first_name;
    std::u16string last_name;
    std::u16string company;
    Picture picture;                  ///< Empty unless a screen has loaded the photo into its own copy.
    std::vector<ContactField> fields; ///< From the store: at most one of each kind, in ascending order of kind.

    /// The first field of that kind, or null. Valid until `fields` changes.
    const ContactField* find_field(ContactFieldKind kind) const;

    /// The first field of that kind; an empty one is appended when there is none. Valid until `fields` changes.
    ContactField& find_or_add_field(ContactFieldKind kind);
};

} // namespace kivrel::contacts
