#pragma once

namespace kivrel::platform {

/// Has the allocator take address space in large steps; memory is still used only where it is written. Otherwise a
/// thread's heap grows by a system call for each page, which stalls every other thread that is reading cards.
/// Call it before there is a second thread.
void grow_heap_in_large_steps();

} // namespace kivrel::platform
