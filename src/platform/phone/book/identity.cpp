/*
 * Condenses a card to hashes of its UID, file name, names and addresses, and judges from these
 * whether two cards may be of the same contact. The hashes are compared without the original text,
 * and 0 stands for a value that the card lacks.
 */
#include "platform/phone/book/identity.h"

#include <algorithm>

#include "platform/phone/stable_hash.h"
#include "platform/phone/vcard/mapping.h"

namespace kivrel::platform {
namespace {

bool is_address(PropertyId id) {
    const vcard::Tag tag = vcard::mapping_of(id).tag;
    return tag == vcard::Tag::Telephone || tag == vcard::Tag::Email;
}

bool agree(std::uint64_t a, std::uint64_t b) {
    // Two missing values are no match.
    return a != 0 && a == b;
}

} // namespace

Identity Identity::of(std::string_view file, std::string_view uid, std::span<const PropertyValue> values) {
    constexpr std::uint32_t kDigestFactor = 31;
    Identity identity{.uid = uid.empty() ? 0 : stable_hash(uid), .file = stable_hash(file)};
    auto address = identity.addresses.begin();
    for (const auto& [id, text] : values) {
        const auto hash = static_cast<std::uint32_t>(stable_hash<char16_t>(text));
        // Multiplying before adding makes the order count: a then b adds up differently from b
        // then a.
        identity.digest = identity.digest * kDigestFactor + hash;
        // A company stands in only while there is no name yet; a first name that comes later
        // overwrites it.
        if (id == PropertyId::FirstName || (id == PropertyId::Company && identity.name() == 0)) {
            identity.first_name = hash;
        } else if (id == PropertyId::LastName) {
            identity.last_name = hash;
        } else if (address != identity.addresses.end() && is_address(id)) {
            *address++ = hash;
        }
    }
    return identity;
}

bool Identity::shares_address(const Identity& other) const {
    return std::ranges::find_first_of(addresses, other.addresses, agree) != addresses.end();
}

bool Identity::resembles(const Identity& other) const {
    // A family shares its last name and its home number, and colleagues their switchboard.
    const bool has_other_first_name = first_name != 0 && other.first_name != 0 && first_name != other.first_name;
    // Differing first names rule out a match unless the address lists are equal throughout, so one
    // shared number among others is not enough.
    if (has_other_first_name && addresses != other.addresses) return false;
    if (agree(name(), other.name()) || shares_address(other)) return true;
    // A single matching name part counts only if at least one card has no address; where both have
    // some, none shared, it proves too little.
    const bool addresses_differ = addresses.front() != 0 && other.addresses.front() != 0;
    return !addresses_differ && (agree(first_name, other.first_name) || agree(last_name, other.last_name));
}

} // namespace kivrel::platform
