#pragma once

#include <string_view>

#include "utility/output_stream.h"

namespace kivrel {

/// The process's log: a file in \Temp while the registry value "Log" is not 0, else nowhere. The switch is read on
/// every call, so take the log once per line. The stream stays valid for the life of the process, on any thread.
OutputStream& get_log();

/// The switch as the last `get_log` found it.
bool is_log_enabled();

/// The exit for a broken invariant: says what and where in the log and on standard error, and ends the process with
/// exit code 1, running no destructor.
[[noreturn]] void gluck(std::u16string_view where, std::u16string_view what);

} // namespace kivrel
