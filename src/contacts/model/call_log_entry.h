#pragma once

#include <string>

#include "utility/date_time.h"

namespace kivrel::contacts {

/// The values are the frames of a recent call's direction icon.
enum class CallKind { Incoming = 0, Missed = 1, Outgoing = 2 };

/// One call of the phone's call log.
struct CallLogEntry {
    std::u16string number;
    std::u16string number_key; ///< The `phone_key` of the number.
    std::u16string label;      ///< While the call is bound: the `kind_name` of the contact's matching field.
    CallKind kind = CallKind::Incoming;
    DateTime start;   ///< In local time.
    int duration = 0; ///< In whole seconds.
};

} // namespace kivrel::contacts
