#include "support/read_only.h"

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace kivrel::test {
namespace {

namespace fs = std::filesystem;

/// From now on this thread's mounts are its own, and those of the threads and processes that it starts.
bool own_mounts() {
    return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

} // namespace

ReadOnly::ReadOnly(fs::path path) : path_(std::move(path)), former_(fs::status(path_).permissions()) {
    if (::geteuid() == 0) {
        is_mounted_ = own_mounts() && ::mount(path_.c_str(), path_.c_str(), nullptr, MS_BIND, nullptr) == 0;
        holds_ =
            is_mounted_ && ::mount(nullptr, path_.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    } else {
        const fs::perms writable = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
        fs::permissions(path_, writable, fs::perm_options::remove);
        holds_ = true;
    }
}

ReadOnly::~ReadOnly() {
    if (is_mounted_) {
        ::umount2(path_.c_str(), MNT_DETACH);
    } else {
        fs::permissions(path_, former_);
    }
}

} // namespace kivrel::test
