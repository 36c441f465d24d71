#pragma once

#include <system_error>

#include "platform/phone/address_book.h"

namespace kivrel::platform {

/// Why the system did not let a file be written, as its user would be told.
WriteFailure failure_of(std::error_code error);

} // namespace kivrel::platform
