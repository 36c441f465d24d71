/*
 * Matches the beginning of a name against dial pad keys. Each key becomes a set of letters, and
 * the name's units are lower-cased and looked up one by one in the set of the key at the same
 * place.
 */
#include "contacts/model/filter_word.h"

#include <algorithm>

#include "platform/system/locale.h"

namespace kivrel::contacts {

NameStart name_start(std::u16string_view name) {
    // The braces zero the array, so "Al" gives a, l, 0, 0.
    NameStart start{};
    std::ranges::transform(name.substr(0, start.size()), start.begin(), platform::to_lower);
    return start;
}

FilterWord::Key::Key(std::u16string_view letters) {
    for (const char16_t letter : letters) {
        if (letter >= ascii_.size()) {
            others_ += letter;
        } else if (letter != 0) { // Zero is what pads a short name.
            ascii_[letter] = true;
        }
    }
}

FilterWord::FilterWord(std::u16string_view keys, const KeyValueFile& keypad) {
    for (const char16_t& key : keys) keys_.emplace_back(keypad.lookup({&key, 1}));
}

bool FilterWord::match_word(std::u16string_view name) const {
    const auto stands_for = [](const Key& key, char16_t unit) { return key.stands_for(platform::to_lower(unit)); };
    // A name shorter than the word fails, as `equal` compares the lengths too.
    return !keys_.empty() && std::ranges::equal(keys_, name.substr(0, size()), stands_for);
}

} // namespace kivrel::contacts
