#pragma once

#include <string_view>

#include "platform/system/descriptor.h"

namespace kivrel::platform {

/// A named lock among the processes that share a home. It goes with its process, however that ends.
class StartLock {
public:
    /// Waits for the lock. When there is none to be had, says why on standard error.
    explicit StartLock(std::u16string_view name);

    bool is_held() const { return static_cast<bool>(file_); }

private:
    Descriptor file_;
};

} // namespace kivrel::platform
