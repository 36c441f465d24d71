#include "utility/key_value_file.h"

#include <algorithm>

#include "utility/text.h"
#include "utility/text_file.h"

namespace kivrel {
namespace {

/// Takes the text up to the first unit that `ends` it.
template <typename Predicate>
std::u16string_view take_until(std::u16string_view& text, Predicate ends) {
    const std::u16string_view taken(text.begin(), std::ranges::find_if(text, ends));
    text.remove_prefix(taken.size());
    return taken;
}

} // namespace

KeyValueFile::KeyValueFile(std::u16string_view path) : path_(path) {
    parse(path);
}

bool KeyValueFile::parse(std::u16string_view path) {
    File file(path, File::Mode::Read);
    if (!file.is_open()) return false;
    parse_text(read_text_wide(file));
    return true;
}

void KeyValueFile::parse_text(std::u16string_view text) {
    for (text = skip_spaces(text); !text.empty(); text = skip_spaces(text)) {
        auto line = take_until(text, [](char16_t unit) { return unit == u'\r' || unit == u'\n'; });
        const auto key = take_until(line, [](char16_t unit) { return unit == u'=' || is_space(unit); });
        const auto value = line.starts_with(u'=') ? line.substr(1) : skip_spaces(line);
        if (!key.empty()) table_[std::u16string(key)] = value;
    }
}

bool KeyValueFile::load(std::u16string_view path) {
    KeyValueFile fresh;
    if (!fresh.parse(path)) return false;
    table_ = std::move(fresh.table_);
    path_ = path;
    return true;
}

std::u16string KeyValueFile::lookup(std::u16string_view key) const {
    const auto found = table_.find(key);
    return found == table_.end() ? std::u16string(key) : found->second;
}

} // namespace kivrel
