#include "utility/registry.h"

#include <algorithm>

#include "platform/system/registry.h"
#include "utility/text.h"

namespace kivrel {
namespace {

constexpr std::u16string_view kRoots[] = {u"HKEY_CLASSES_ROOT", u"HKEY_LOCAL_MACHINE", u"HKEY_USERS",
                                          u"HKEY_CURRENT_USER"};

std::u16string key_of(const RegistryPath& path) {
    return concat(path.root, u'\\', path.subkey);
}

template <typename Value>
std::optional<Value> get(std::u16string_view path, std::u16string_view name) {
    const auto split = reg_split_path(path);
    return split ? platform::read_registry_as<Value>(key_of(*split), name) : std::nullopt;
}

bool set(std::u16string_view path, std::u16string_view name, const platform::RegistryValue& value) {
    const auto split = reg_split_path(path);
    return split && platform::write_registry(key_of(*split), name, value);
}

} // namespace

std::optional<RegistryPath> reg_split_path(std::u16string_view path) {
    for (const auto root : kRoots) {
        if (path.starts_with(root) && path.size() > root.size()) {
            return RegistryPath{root, path.substr(root.size() + 1)};
        }
    }
    return std::nullopt;
}

std::optional<std::u16string> reg_get_string(std::u16string_view path, std::u16string_view name) {
    auto text = get<std::u16string>(path, name);
    if (text) text->resize(std::min(text->find(u'\0'), text->size())); // a text ends at its first NUL, as it was stored
    return text;
}

std::optional<int> reg_get_dword(std::u16string_view path, std::u16string_view name) {
    return get<std::uint32_t>(path, name);
}

bool reg_set_string(std::u16string_view path, std::u16string_view name, std::u16string_view text) {
    return set(path, name, std::u16string(text));
}

bool reg_set_dword(std::u16string_view path, std::u16string_view name, int value) {
    return set(path, name, static_cast<std::uint32_t>(value));
}

} // namespace kivrel
