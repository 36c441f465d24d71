#include "engine/scene/input.h"

#include <algorithm>
#include <array>

#include "utility/output_stream.h"

namespace kivrel {
namespace {

// clang-format off
constexpr auto kKeyCodeNames = std::to_array<std::u16string_view>({
    u"None", u"Shift", u"Ctrl", u"Alt", u"Left", u"Right", u"Up", u"Down", u"Esc", u"Enter", u"Space", u"Backspace",
    u"Del", u"Insert", u"Home", u"End", u"PageDown", u"PageUp", u"Tab", u"ContextMenu",
    u"A", u"B", u"C", u"D", u"E", u"F", u"G", u"H", u"I", u"J", u"K", u"L", u"M",
    u"N", u"O", u"P", u"Q", u"R", u"S", u"T", u"U", u"V", u"W", u"X", u"Y", u"Z",
    u"0", u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9",
    u"*", u"#", u"CALL_MAKE", u"CALL_END", u"SLIDE", u"SOFT_LEFT", u"SOFT_RIGHT", u"VOLUME_UP", u"VOLUME_DOWN",
});
// clang-format on
static_assert(kKeyCodeNames.size() == static_cast<std::size_t>(KeyCode::VolumeDown) + 1);

} // namespace

std::optional<std::u16string_view> key_code_name(KeyCode key) {
    const auto index = static_cast<std::size_t>(key);
    if (index >= kKeyCodeNames.size()) return std::nullopt;
    return kKeyCodeNames[index];
}

OutputStream& operator<<(OutputStream& stream, KeyCode key) {
    const std::optional<std::u16string_view> name = key_code_name(key);
    return name ? stream << *name : stream;
}

KeyCode parse_key_code(std::u16string_view name) {
    const auto* found = std::ranges::find(kKeyCodeNames, name);
    return found == kKeyCodeNames.end() ? KeyCode::None : static_cast<KeyCode>(found - kKeyCodeNames.begin());
}

std::vector<KeyCode> parse_key_codes(std::u16string_view names) {
    std::vector<KeyCode> keys;
    while (!names.empty()) {
        const std::u16string_view name = names.substr(0, names.find(u' '));
        if (const KeyCode key = parse_key_code(name); key != KeyCode::None) keys.push_back(key);
        names.remove_prefix(std::min(name.size() + 1, names.size()));
    }
    return keys;
}

} // namespace kivrel
