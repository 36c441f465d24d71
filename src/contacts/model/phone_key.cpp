#include "contacts/model/phone_key.h"

#include <algorithm>

namespace kivrel::contacts {

std::u16string phone_key(std::u16string_view number, int count) {
    std::u16string key;
    for (auto unit = number.rbegin(); unit != number.rend() && std::ssize(key) < count; ++unit) {
        if (*unit >= u'0' && *unit <= u'9') {
            key += *unit;
        }
    }
    std::ranges::reverse(key);
    return key;
}

} // namespace kivrel::contacts
