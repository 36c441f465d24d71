#include "utility/text.h"

#include <algorithm>

#include "platform/system/encoding.h"
#include "platform/system/locale.h"

namespace kivrel {

std::u16string to_wide(std::string_view bytes) {
    std::u16string text(bytes.size(), u'\0');
    std::ranges::transform(bytes, text.begin(), [](unsigned char byte) { return byte; });
    return text;
}

std::optional<std::string> to_ansi(std::u16string_view text) {
    if (std::ranges::any_of(text, [](char16_t unit) { return unit > 0xFF; })) return std::nullopt;
    return std::string(text.begin(), text.end());
}

bool is_space(char16_t unit) {
    return platform::is_space(unit);
}

std::u16string_view skip_spaces(std::u16string_view text) {
    return {std::ranges::find_if_not(text, is_space), text.end()};
}

void to_lower_in_place(std::u16string& text) {
    std::ranges::transform(text, text.begin(), platform::to_lower);
}

std::u16string to_lower(std::u16string_view text) {
    std::u16string lower(text);
    to_lower_in_place(lower);
    return lower;
}

std::u16string to_upper(std::u16string_view text) {
    std::u16string upper(text);
    std::ranges::transform(upper, upper.begin(), platform::to_upper);
    return upper;
}

std::optional<std::u16string_view> strip_prefix(std::u16string_view text, std::u16string_view prefix) {
    if (!text.starts_with(prefix)) return std::nullopt;
    return text.substr(prefix.size());
}

std::u16string_view whole_prefix(std::u16string_view text, std::size_t length) {
    const bool splits_pair = length > 0 && length < text.size() && platform::is_high_surrogate(text[length - 1]) &&
                             platform::is_low_surrogate(text[length]);
    return text.substr(0, splits_pair ? length + 1 : length);
}

std::u16string to_forward_slashes(std::u16string_view text) {
    return replace_all(text, u"\\", u"/");
}

std::u16string replace_all(std::u16string_view text, std::u16string_view pattern, std::u16string_view replacement) {
    std::u16string result;
    for (auto at = text.find(pattern); !pattern.empty() && at != text.npos; at = text.find(pattern)) {
        result.append(text.substr(0, at)).append(replacement);
        text.remove_prefix(at + pattern.size());
    }
    return result.append(text);
}

std::u16string remove_chars(std::u16string_view text, std::u16string_view set) {
    std::u16string result(text);
    std::erase_if(result, [&](char16_t unit) { return set.find(unit) != set.npos; });
    return result;
}

} // namespace kivrel
