/*
 * Walks the number backwards, collects up to `count` digits and reverses them: "+1 (555) 123-4567"
 * gives "1234567", and "12-34" gives "1234".
 */
#include "contacts/model/phone_key.h"

#include <algorithm>

#include "utility/text.h"

namespace kivrel::contacts {

std::u16string phone_key(std::u16string_view number, int count) {
    std::u16string key;
    for (auto unit = number.rbegin(); unit != number.rend() && std::ssize(key) < count; ++unit) {
        if (is_digit(*unit)) key += *unit;
    }
    std::ranges::reverse(key);
    return key;
}

} // namespace kivrel::contacts
