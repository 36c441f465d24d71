#include <cstdint>

#include "platform/phone/edit_check.h"
#include "platform/system/encoding.h"
#include "platform/system/failure.h"

/// The input is one byte that picks a property, one for the length of a new value, the value, and the card.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kivrel::platform;
    constexpr std::size_t kHeaderSize = 2;
    if (size < kHeaderSize || size < kHeaderSize + data[1]) return 0;
    const std::string_view input(reinterpret_cast<const char*>(data) + kHeaderSize, size - kHeaderSize);
    const PropertyValue change{kContactProperties[data[0] % kContactProperties.size()],
                               from_utf8(input.substr(0, data[1]))};
    if (const auto fault = kivrel::test::fault_of_edit(input.substr(data[1]), change)) {
        report(*fault);
        std::abort();
    }
    return 0;
}
