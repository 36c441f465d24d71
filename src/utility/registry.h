#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kivrel {

// A path is a root's name and the key below it: `HKEY_CURRENT_USER\Software\Brenmar`. A value that is missing or of
// the other type reads as none, so callers write their default with `value_or`.

struct RegistryPath {
    std::u16string_view root;
    std::u16string_view subkey;
};

/// None when the path starts with no known root.
std::optional<RegistryPath> reg_split_path(std::u16string_view path);

std::optional<std::u16string> reg_get_string(std::u16string_view path, std::u16string_view name);
std::optional<int> reg_get_dword(std::u16string_view path, std::u16string_view name);

bool reg_set_string(std::u16string_view path, std::u16string_view name, std::u16string_view text);
bool reg_set_dword(std::u16string_view path, std::u16string_view name, int value);

} // namespace kivrel
