#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/phone/contact_item.h"

namespace kivrel::platform {

/// What a contact is recognised by when its card turns up again. Each member is a hash, and 0 where the card has no
/// such thing. It is stored byte for byte.
struct Identity {
    std::uint64_t uid = 0;
    std::uint64_t file = 0;
    /// Of all the values.
    std::uint32_t digest = 0;
    /// Or the company, for a contact without a name.
    std::uint32_t first_name = 0;
    std::uint32_t last_name = 0;
    /// Of the first few numbers and e-mail addresses.
    std::array<std::uint32_t, 3> addresses{};

    static Identity of(std::string_view file, std::string_view uid, std::span<const PropertyValue> values);

    std::uint64_t name() const { return std::uint64_t{first_name} << 32 | last_name; }

    /// Two cards with different UIDs are two contacts, however alike.
    bool may_be(const Identity& other) const { return uid == other.uid || uid == 0 || other.uid == 0; }

    bool shares_address(const Identity& other) const;

    /// Whether the other looks like this contact after an edit, rather than like somebody else.
    bool resembles(const Identity& other) const;

    bool operator==(const Identity&) const = default;
};

} // namespace kivrel::platform
