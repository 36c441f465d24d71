/*
 * Sets glibc's top padding to 64 MiB; without `M_TOP_PAD` it does nothing.
 */
#include "platform/system/heap.h"

#include <malloc.h>

namespace kivrel::platform {

void grow_heap_in_large_steps() {
#ifdef M_TOP_PAD // glibc's
    constexpr int kStepBytes = 64 << 20;
    ::mallopt(M_TOP_PAD, kStepBytes);
#endif
}

} // namespace kivrel::platform
