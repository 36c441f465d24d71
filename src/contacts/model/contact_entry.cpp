#include "contacts/model/contact_entry.h"

#include "utility/text.h"

namespace kivrel::contacts {
namespace {

const std::u16string& first_present(const std::u16string& name, const std::u16string& fallback) {
    return name.empty() ? fallback : name;
}

} // namespace

void ContactEntry::compute_sort_keys() {
    key_first = to_lower(first_present(record.first_name, first_present(record.last_name, record.company)));
    key_last = record.last_name.empty() ? key_first : to_lower(record.last_name);
    key_company = record.company.empty() ? key_first + key_last : to_lower(record.company);
}

} // namespace kivrel::contacts
