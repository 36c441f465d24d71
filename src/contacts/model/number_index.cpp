/*
 * Files a contact's phone fields under their packed keys, the mobile in one multimap and the
 * others in a second. Lookups go through `first_under`, which picks the earliest addition by its
 * number, because an unordered multimap promises no order among equal keys.
 */
#include "contacts/model/number_index.h"

#include <algorithm>
#include <iterator>

#include "contacts/model/phone_key.h"

namespace kivrel::contacts {
namespace {

// Without a Mobile field the key is empty, which `add` skips and under which `remove` finds
// nothing.
std::u16string mobile_key(const ContactEntry& entry) {
    const ContactField* mobile = entry.record.find_field(ContactFieldKind::Mobile);
    return mobile != nullptr ? phone_key(mobile->value) : std::u16string();
}

// Multiplying by this leaves the low four bits free for the count of digits.
constexpr std::uint64_t kDigitCounts = 16;
static_assert(kPhoneKeyDigits < kDigitCounts);

/// A key's digits as a number, with their count beside them, since a leading zero is a digit of its own.
/// Only the empty key packs to 0.
std::uint64_t packed(std::u16string_view key) {
    // "0123" gives 123 * 16 + 4 = 1972, while "123" gives 123 * 16 + 3 = 1971. The key must
    // consist of the digits 0 to 9.
    std::uint64_t digits = 0;
    for (const char16_t digit : key) digits = digits * 10 + (digit - u'0');
    return digits * kDigitCounts + key.size();
}

bool is_other_phone(const ContactField& field) {
    return field.category() == FieldCategory::Phone && field.kind != ContactFieldKind::Mobile;
}

} // namespace

void NumberIndex::reserve(std::size_t contacts) {
    mobiles_.reserve(contacts);
    other_phones_.reserve(contacts);
}

void NumberIndex::add_numbers(const ContactEntry& entry) {
    add(mobiles_, mobile_key(entry), {&entry, ContactFieldKind::Mobile});
    for (const ContactField& field : entry.record.fields) {
        if (is_other_phone(field)) add(other_phones_, phone_key(field.value), {&entry, field.kind});
    }
}

void NumberIndex::remove_numbers(const ContactEntry& entry) {
    remove(mobiles_, mobile_key(entry), entry);
    for (const ContactField& field : entry.record.fields) {
        if (is_other_phone(field)) remove(other_phones_, phone_key(field.value), entry);
    }
}

const ContactEntry* NumberIndex::find(const std::u16string& key) const {
    const NumberOwner* owner = first_under(mobiles_, key);
    return owner != nullptr ? owner->contact : nullptr;
}

std::optional<NumberOwner> NumberIndex::find_owner(const std::u16string& key) const {
    for (const Owners* index : {&mobiles_, &other_phones_}) {
        if (const NumberOwner* owner = first_under(*index, key)) return *owner;
    }
    return std::nullopt;
}

void NumberIndex::add(Owners& index, std::u16string_view key, NumberOwner owner) {
    // The counter only goes up, so a contact that is removed and added again ranks behind the
    // others with its number.
    if (!key.empty()) index.emplace(packed(key), Added{owner, additions_++});
}

void NumberIndex::remove(Owners& index, std::u16string_view key, const ContactEntry& entry) {
    // Other contacts under the key stay. When two fields of one contact share a number in the same
    // index, the first call drops both and the second finds nothing.
    auto [field, end] = index.equal_range(packed(key));
    while (field != end) field = field->second.owner.contact == &entry ? index.erase(field) : std::next(field);
}

const NumberOwner* NumberIndex::first_under(const Owners& index, std::u16string_view key) {
    const auto [begin, end] = index.equal_range(packed(key));
    const auto first = std::ranges::min_element(begin, end, {}, [](const auto& field) { return field.second.order; });
    // The pointer leads into the index and holds until that element is erased.
    return first != end ? &first->second.owner : nullptr;
}

} // namespace kivrel::contacts
