#include "contacts/model/number_index.h"

#include "contacts/model/phone_key.h"

namespace kivrel::contacts {
namespace {

std::u16string mobile_key(const ContactEntry& entry) {
    const ContactField* mobile = entry.record.find_field(ContactFieldKind::Mobile);
    return mobile != nullptr ? phone_key(mobile->value) : std::u16string();
}

} // namespace

void NumberIndex::add_numbers(const ContactEntry& entry) {
    if (std::u16string key = mobile_key(entry); !key.empty()) owners_[std::move(key)].push_back(&entry);
}

void NumberIndex::remove_numbers(const ContactEntry& entry) {
    const auto owners = owners_.find(mobile_key(entry));
    if (owners == owners_.end()) return;
    std::erase(owners->second, &entry);
    if (owners->second.empty()) owners_.erase(owners);
}

const ContactEntry* NumberIndex::find(const std::u16string& key) const {
    const auto owners = owners_.find(key);
    return owners != owners_.end() ? owners->second.front() : nullptr;
}

} // namespace kivrel::contacts
