#pragma once

#include <mutex>

namespace kivrel {

/// A lock that the thread holding it may take again.
using CriticalSection = std::recursive_mutex;

using LockGuard = std::lock_guard<CriticalSection>;

} // namespace kivrel
