#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "utility/key_value_file.h"

namespace kivrel::contacts {

/// The first few units of a name, lower-cased and padded with zeros.
using NameStart = std::array<char16_t, 4>;

NameStart name_start(std::u16string_view name);

/// One word typed on the dial pad: for each of its keys, the letters that the key stands for.
class FilterWord {
public:
    /// `keypad` gives a key's letters in lower case; a key that it lacks stands for itself.
    FilterWord(std::u16string_view keys, const KeyValueFile& keypad);

    std::size_t size() const { return keys_.size(); }

    /// Whether the name begins with this word, in any letter case. The empty word matches nothing.
    bool match_word(std::u16string_view name) const;

    /// Whether a name that starts so could match. For a word that `fits_name_start`, whether it does.
    bool may_match(const NameStart& start) const {
        for (std::size_t i = 0; i < keys_.size() && i < start.size(); ++i) {
            if (!keys_[i].stands_for(start[i])) return false;
        }
        return !keys_.empty();
    }

    bool fits_name_start() const { return size() <= std::tuple_size_v<NameStart>; }

private:
    class Key {
    public:
        explicit Key(std::u16string_view letters);

        bool stands_for(char16_t letter) const {
            return letter < ascii_.size() ? ascii_[letter] : others_.find(letter) != std::u16string::npos;
        }

    private:
        std::array<bool, 128> ascii_{};
        std::u16string others_;
    };

    std::vector<Key> keys_;
};

} // namespace kivrel::contacts
