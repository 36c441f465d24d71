#pragma once

#include <string_view>

namespace kivrel::platform {

// Programs are started with an argument list, never through a shell, and are not waited for. Each call tells whether
// the program started; a failure is reported.

/// Starts a program or opens a document, named by its device path.
///  - `iexplore.exe` is the browser. It takes a web address; one without a scheme gets `https://`, and any scheme
///    but http and https is refused.
///  - `\Windows\Tmail.exe` (or `pmail.exe`) is the messaging program. It takes `mailto:address` or
///    `-service "store" -to "number" -body "text"`.
///  - Any other `.exe` is started itself, with the parameters as its one argument.
///  - Any other file is a document, which the desktop opens.
bool start_program(std::u16string_view file, std::u16string_view parameters);

/// Has the desktop open `scheme:recipient`. The recipient is percent-encoded, so it cannot be more than one recipient.
bool open_recipient(std::string_view scheme, std::u16string_view recipient);

} // namespace kivrel::platform
