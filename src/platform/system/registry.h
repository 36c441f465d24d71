#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace kivrel::platform {

// The registry is `registry.ini` in the home, which other processes and people may change at any time. A key is a
// root's name and the levels below it, joined by backslashes; keys and names ignore letter case. Any thread may call.

using RegistryValue = std::variant<std::uint32_t, std::u16string>;

/// None when the value is missing or makes no sense, or the file is damaged. Waits while another process writes; costs
/// a few system calls unless the file changed.
std::optional<RegistryValue> read_registry(std::u16string_view key, std::u16string_view name);

/// Also none when the value is of the other type.
template <typename Value>
std::optional<Value> read_registry_as(std::u16string_view key, std::u16string_view name) {
    const std::optional<RegistryValue> value = read_registry(key, name);
    if (!value || !std::holds_alternative<Value>(*value)) return std::nullopt;
    return std::get<Value>(*value);
}

/// Fails, leaving the file as it is, when the file is damaged or cannot be written.
bool write_registry(std::u16string_view key, std::u16string_view name, const RegistryValue& value);

} // namespace kivrel::platform
