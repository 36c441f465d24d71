#pragma once

#include <vector>

#include "contacts/model/contact_record.h"
#include "platform/phone/contact_item.h"

namespace kivrel::contacts {

// Between the program's records and the address book's properties.

using PropertyValues = std::vector<platform::PropertyValue>;

ContactRecord to_record(platform::ContactItem item);

PropertyValues name_properties(const ContactRecord& record);

/// Appends nothing for a field of the kind `Unknown`.
void append_property(PropertyValues& values, const ContactField& field);

/// The three names, then the fields in the record's order.
PropertyValues all_properties(const ContactRecord& record);

} // namespace kivrel::contacts
