/*
 * Converts between records and property lists by position: from Mobile on, the properties run in
 * the order of the field kinds, so adding or subtracting `kFirstField` turns one into the other.
 * The three names have members of their own.
 */
#include "contacts/model/contact_properties.h"

#include <algorithm>
#include <utility>

namespace kivrel::contacts {
namespace {

using platform::kContactProperties;
using platform::property_index;
using platform::PropertyId;

/// The properties of the fields follow the names, in the order of their kinds.
constexpr std::size_t kFirstField = property_index(PropertyId::Mobile);
// Only the count is checked; a change of order on one side must be matched by hand on the other.
static_assert(kContactProperties.size() == kFirstField + static_cast<std::size_t>(ContactFieldKind::Unknown));

bool is_field(PropertyId id) {
    return property_index(id) >= kFirstField;
}

std::u16string& text_for(PropertyId id, ContactRecord& record) {
    switch (id) {
    case PropertyId::FirstName: return record.first_name;
    case PropertyId::LastName: return record.last_name;
    case PropertyId::Company: return record.company;
    // Index `kFirstField` + 9 gives kind 9, Email1. A property that comes twice finds the same
    // field again, so the later text replaces the earlier.
    default: return record.find_or_add_field(static_cast<ContactFieldKind>(property_index(id) - kFirstField)).value;
    }
}

} // namespace

ContactRecord to_record(platform::ContactItem item) {
    ContactRecord record;
    record.oid = item.id;
    // Names are not counted, since they do not go into `fields`.
    record.fields.reserve(std::ranges::count_if(item.properties, is_field, &platform::PropertyValue::id));
    for (platform::PropertyValue& value : item.properties) text_for(value.id, record) = std::move(value.text);
    return record;
}

PropertyValues name_properties(const ContactRecord& record) {
    return {{PropertyId::FirstName, record.first_name},
            {PropertyId::LastName, record.last_name},
            {PropertyId::Company, record.company}};
}

void append_property(PropertyValues& values, const ContactField& field) {
    // `Unknown` would index one past the last property, where `at` throws.
    if (field.kind == ContactFieldKind::Unknown) return;
    values.push_back({kContactProperties.at(kFirstField + static_cast<std::size_t>(field.kind)), field.value});
}

PropertyValues all_properties(const ContactRecord& record) {
    PropertyValues values = name_properties(record);
    for (const ContactField& field : record.fields) append_property(values, field);
    return values;
}

} // namespace kivrel::contacts
