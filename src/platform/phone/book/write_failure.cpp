#include "platform/phone/book/write_failure.h"

#include <cerrno>

namespace kivrel::platform {

WriteFailure failure_of(std::error_code error) {
    switch (error.default_error_condition().value()) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return WriteFailure::NoRoom;
    case EROFS:
    case EACCES:
    case EPERM: return WriteFailure::ReadOnly;
    case ENOENT:
    case ENOTDIR: return WriteFailure::NoFolder;
    default: return WriteFailure::Other;
    }
}

} // namespace kivrel::platform
