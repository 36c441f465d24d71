#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "platform/phone/contact_item.h"
#include "platform/phone/vcard/content_line.h"

namespace kivrel::platform::vcard {

/// The components of N.
enum NamePart : std::size_t { kFamily, kGiven, kMiddle, kPrefix, kSuffix, kNamePartCount };

/// The components of ORG.
enum OrganizationPart : std::size_t { kCompany, kDepartment };

/// Where a card keeps a property.
struct Mapping {
    PropertyId id;
    /// What a pin calls it.
    std::string_view name;
    Tag tag;
    /// The types that a new line gets, separated by commas.
    std::string_view types;
    /// Which part of N or ORG.
    std::size_t component = 0;

    bool is_component() const { return tag == Tag::Name || tag == Tag::Organization; }
};

/// In the order of `kContactProperties`.
std::span<const Mapping> mappings();
const Mapping& mapping_of(PropertyId id);

/// The property that a line asks to be shown as.
struct Claim {
    PropertyId id;
    /// A number without a telling type gives way to one that says it is a mobile.
    bool is_guess = false;
};

/// Nothing for N, ORG and the lines that are not shown.
std::optional<Claim> claim_of(const ContentLine& line);

/// What a line of the same type is shown as when `id` is taken: Email2 after Email1, Home2Tel after HomeTel.
std::optional<PropertyId> successor(PropertyId id);

/// All that a line which asks for `id` may be shown as, in the order in which free ones are used. Empty where a
/// line is shown under its own property or not at all.
std::span<const PropertyId> alternatives(PropertyId id);

} // namespace kivrel::platform::vcard
