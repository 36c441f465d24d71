#pragma once

#include <string>
#include <vector>

#include "platform/phone/contact_item.h"

namespace kivrel::demo {

struct Person {
    std::vector<platform::PropertyValue> values;
    std::u16string mobile;
};

/// The same people every time. Their numbers lie in ranges kept for fiction, and their addresses at example.org.
std::vector<Person> invent_people(std::size_t count);

} // namespace kivrel::demo
