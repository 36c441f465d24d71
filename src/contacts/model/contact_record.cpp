/*
 * Finds a contact's fields by kind, scanning from the front.
 */
#include "contacts/model/contact_record.h"

#include <algorithm>

namespace kivrel::contacts {

const ContactField* ContactRecord::find_field(ContactFieldKind kind) const {
    const auto found = std::ranges::find(fields, kind, &ContactField::kind);
    return found != fields.end() ? &*found : nullptr;
}

ContactField& ContactRecord::find_or_add_field(ContactFieldKind kind) {
    const auto found = std::ranges::find(fields, kind, &ContactField::kind);
    // A new field goes to the end, not to its place in the order of kinds.
    return found != fields.end() ? *found : fields.emplace_back(ContactField{kind, {}});
}

} // namespace kivrel::contacts
