#pragma once

#include <string>
#include <vector>

namespace kivrel::platform {

/// The stores that the messaging program can write to. The desktop has one handler for text messages.
inline std::vector<std::u16string> message_store_names() {
    return {u"SMS"};
}

} // namespace kivrel::platform
