#pragma once

#include <cstdint>
#include <string_view>

#include "platform/system/descriptor.h"

// The socket in the home through which a second start reaches the running copy. A connection carries one text: a
// `TextHeader`, then the text's UTF-16 units without a terminating zero. The receiver answers with one byte.
// Hold the `StartLock` of the same name while sending and while starting to listen. Neither needs a display.

namespace kivrel::platform {

struct TextHeader {
    static constexpr std::uint32_t kCommandLine = 0;
    static constexpr std::uint32_t kMaxByteCount = 64 * 1024;

    std::uint32_t kind = kCommandLine;
    std::uint32_t byte_count = 0;
};

/// A connection to the running copy; none when no copy runs.
Descriptor find_running_copy(std::u16string_view name);

/// False when the copy ended without taking the text. One that does not answer is not waited for long: the text stays
/// in its socket.
bool send_to_running_copy(const Descriptor& connection, std::u16string_view text);

/// Makes this process the running copy, in place of any that has ended. Texts wait in the socket until an
/// `InstanceServer` reads them. On failure, says why on standard error and returns none.
Descriptor listen_as_running_copy(std::u16string_view name);

/// Whether the other end of a connection belongs to our user.
bool is_same_user(const Descriptor& connection);

} // namespace kivrel::platform
