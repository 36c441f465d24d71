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

/// None when the value is missing or makes no sense, or the file is damaged. Costs one system call unless it changed.
std::optional<RegistryValue> read_registry(std::u16string_view key, std::u16string_view name);

/// Fails, leaving the file as it is, when the file is damaged or cannot be written.
bool write_registry(std::u16string_view key, std::u16string_view name, const RegistryValue& value);

} // namespace kivrel::platform
