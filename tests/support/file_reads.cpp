/*
 * Watches a file through inotify for being closed after a read-only open, and polls for those
 * events with a time limit. If the watch cannot be set, the descriptor is left empty and wait()
 * returns false at once.
 */
#include "support/file_reads.h"

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <array>

#include "support/wait.h"

namespace kivrel::test {

FileReads::FileReads(const std::filesystem::path& file) : inotify_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (::inotify_add_watch(inotify_.get(), file.c_str(), IN_CLOSE_NOWRITE) < 0) inotify_ = platform::Descriptor();
}

bool FileReads::wait() const {
    pollfd source{inotify_.get(), POLLIN, 0};
    const auto limit = std::chrono::duration_cast<std::chrono::milliseconds>(kPatience);
    if (!inotify_ || TEMP_FAILURE_RETRY(::poll(&source, 1, static_cast<int>(limit.count()))) != 1) return false;
    // One read takes as many queued events as fit, so readings that piled up count as one wait.
    alignas(inotify_event) std::array<char, 64 << 10> events;
    return ::read(inotify_.get(), events.data(), events.size()) > 0;
}

} // namespace kivrel::test
