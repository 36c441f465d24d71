#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>

namespace kivrel::platform {

/// FNV-1a with a final mix. Its results are stored in files, so it must never change.
template <typename Unit>
constexpr std::uint64_t stable_hash(std::basic_string_view<Unit> text, std::uint64_t seed = 0) {
    std::uint64_t hash = 0xCBF29CE484222325 ^ seed;
    for (const Unit unit : text) hash = (hash ^ static_cast<std::make_unsigned_t<Unit>>(unit)) * 0x100000001B3;
    hash = (hash ^ (hash >> 32)) * 0xD6E8FEB86659FD93;
    return hash ^ (hash >> 32);
}

} // namespace kivrel::platform
