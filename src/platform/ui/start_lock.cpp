/*
 * Takes an exclusive `flock` on a file in the home folder, waiting while another process has it.
 */
#include "platform/ui/start_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#include "platform/system/failure.h"
#include "platform/system/settings.h"

namespace kivrel::platform {
namespace {

bool wait_for_lock(const Descriptor& file) {
    while (flock(file.get(), LOCK_EX) != 0) {
        // A signal may interrupt the wait, which is no failure, so it begins again.
        if (errno != EINTR) return false;
    }
    return true;
}

} // namespace

StartLock::StartLock(std::u16string_view name) {
    const std::filesystem::path path = (settings().home / name).concat(".lock");
    file_ = Descriptor(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (!file_ || !wait_for_lock(file_)) {
        report_failure("cannot lock", path, last_error());
        // A file that was opened but not locked must go, or `is_held` would say yes.
        file_ = {};
    }
}

} // namespace kivrel::platform
