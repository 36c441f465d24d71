/*
 * Opens, lists, renames and saves files. A DeviceFile takes a device path and holds a descriptor
 * only if its constructor gets through its checks; reading, writing and seeking then share that
 * descriptor's position. Saving a whole file takes a host path instead: the bytes go to a
 * temporary file beside the target, are flushed, and then replace the target by a rename, so a
 * reader finds either the old content or the new.
 */
#include "platform/system/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <map>

#include <QRegularExpression>

#include "platform/system/device_path.h"
#include "platform/system/failure.h"
#include "platform/system/qt_text.h"

namespace kivrel::platform {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kNewFileMode = 0666; // before the umask
// fchown leaves an id of -1 as it is.
constexpr auto kSameOwner = static_cast<uid_t>(-1);

int open_flags(OpenMode mode) {
    switch (mode) {
    case OpenMode::Read: return O_RDONLY;
    // Create does without O_TRUNC, so that a file which somebody else has locked is not emptied
    // before the lock is tried.
    case OpenMode::Create:
    case OpenMode::Append: return O_WRONLY | O_CREAT;
    case OpenMode::ReadWrite: return O_RDWR | O_CREAT;
    }
    return O_RDONLY;
}

/// Repeats a read or a write until `count` bytes have moved or no more can; returns how many did.
template <typename Transfer, typename Byte>
std::size_t transfer_all(Transfer transfer, const Descriptor& file, Byte* bytes, std::size_t count) {
    std::size_t done = 0;
    while (done < count) {
        // The macro repeats a call that a signal interrupted before it moved a byte.
        const ssize_t moved = TEMP_FAILURE_RETRY(transfer(file.get(), bytes + done, count - done));
        // Zero is the end of the file and a negative result an error. Both just end the loop, so a
        // caller sees a short count; without a descriptor it is 0.
        if (moved <= 0) break;
        done += static_cast<std::size_t>(moved);
    }
    return done;
}

std::chrono::system_clock::time_point to_time_point(const statx_timestamp& time) {
    return std::chrono::system_clock::from_time_t(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

QRegularExpression wildcard(std::u16string_view pattern) {
    // Everything is escaped first, so that dots and brackets stand for themselves, and then the
    // two wildcards are given their meaning back: `*.txt` becomes `\*\.txt` and then `.*\.txt`.
    // The anchors make it match whole names only.
    QString expression = QRegularExpression::escape(to_qt(pattern)).replace("\\*", ".*").replace("\\?", ".");
    return QRegularExpression(QRegularExpression::anchoredPattern(expression),
                              QRegularExpression::CaseInsensitiveOption);
}

/// Hidden, and with an ending of its own, so that nothing that watches the folder takes it for the real thing. Whoever
/// holds the folder's lock uses the same name, so what a crash leaves goes with the next save instead of piling up.
std::string claim_temporary_name(const Descriptor& folder) {
    // The lock lasts until the caller's folder descriptor closes. It belongs to that one opening,
    // so a second save in the same process fails to get it too and takes a name with its thread
    // id.
    const bool is_alone = ::flock(folder.get(), LOCK_EX | LOCK_NB) == 0;
    return is_alone ? ".quillbook.tmp" : ".quillbook-" + std::to_string(gettid()) + ".tmp";
}

std::error_code write_flushed(const fs::path& temporary, const fs::path& original, std::string_view bytes) {
    struct stat former {};
    const bool replaces = ::stat(original.c_str(), &former) == 0;
    // A rename asks for write permission on the folder, not on the file, so without this check a
    // read-only file would be replaced.
    if (replaces && ::access(original.c_str(), W_OK) != 0) return last_error();

    ::unlink(temporary.c_str()); // left by a crash
    const mode_t mode = replaces ? former.st_mode & ALLPERMS : kNewFileMode;
    // O_EXCL refuses a name that exists, even as a symbolic link. The umask may take bits from the
    // mode, which is why a replaced file's mode is set again below.
    const Descriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    if (!file) return last_error();
    if (replaces) {
        // None is worth failing for. The group is set by itself: its members may do that, but not give a file away.
        std::ignore = ::fchown(file.get(), kSameOwner, former.st_gid);
        // Changing the owner can clear the set-user-ID and set-group-ID bits, so the mode has to
        // be set after this.
        std::ignore = ::fchown(file.get(), former.st_uid, former.st_gid);
        ::fchmod(file.get(), mode);
    }
    const bool written = transfer_all(::write, file, bytes.data(), bytes.size()) == bytes.size();
    // The bytes must be on the disk before the rename, or a crash could leave the new name with
    // incomplete content.
    return written && ::fsync(file.get()) == 0 ? std::error_code() : last_error();
}

} // namespace

// Each early return leaves descriptor_ empty, and the local Descriptor closes what was opened.
DeviceFile::DeviceFile(std::u16string_view device_path, OpenMode mode) {
    // Reading may find an admitted or installed file; the other modes go to the home, whether the
    // file exists there or not.
    const auto path = mode == OpenMode::Read ? find_on_host(device_path) : place_on_host(device_path);
    if (!path) return;
    // Without O_NONBLOCK, opening a pipe that stands in a file's place would wait for ever.
    Descriptor file(::open(path->c_str(), open_flags(mode) | O_CLOEXEC | O_NONBLOCK, kNewFileMode));
    if (!file) report_failure("cannot open", *path, last_error());
    struct stat status {};
    // Folders, pipes and devices are turned away here.
    if (!file || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) return;
    // Only a lock held elsewhere refuses the file; on a file system that cannot lock, the open
    // goes on. Readers neither take the lock nor heed it.
    if (mode != OpenMode::Read && ::flock(file.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) return;
    if (mode == OpenMode::Create && ::ftruncate(file.get(), 0) != 0) return;
    descriptor_ = std::move(file);
    // Append only sets where writing starts. As O_APPEND is not used, a later seek moves the
    // writes as well.
    if (mode == OpenMode::Append) seek(status.st_size);
}

std::size_t DeviceFile::read(void* buffer, std::size_t count) {
    return transfer_all(::read, descriptor_, static_cast<char*>(buffer), count);
}

std::size_t DeviceFile::write(const void* buffer, std::size_t count) {
    return transfer_all(::write, descriptor_, static_cast<const char*>(buffer), count);
}

bool DeviceFile::seek(std::int64_t position) {
    return ::lseek(descriptor_.get(), position, SEEK_SET) >= 0;
}

std::int64_t DeviceFile::tell() const {
    // Moving by 0 bytes returns the position; a failure, which gives -1, counts as 0.
    return std::max<std::int64_t>(::lseek(descriptor_.get(), 0, SEEK_CUR), 0);
}

std::int64_t DeviceFile::size() const {
    struct stat status {};
    return ::fstat(descriptor_.get(), &status) == 0 ? status.st_size : 0;
}

bool DeviceFile::flush() {
    return ::fsync(descriptor_.get()) == 0;
}

std::optional<FileFacts> file_facts(std::u16string_view device_path) {
    const auto path = find_on_host(device_path);
    struct statx status {};
    // Not every file system records when a file was made. The returned mask tells, and without
    // that time the last change stands in for it.
    if (!path || ::statx(AT_FDCWD, path->c_str(), 0, STATX_BASIC_STATS | STATX_BTIME, &status) != 0) return {};
    const bool is_directory = S_ISDIR(status.stx_mode);
    return FileFacts{.is_directory = is_directory,
                     .size = is_directory ? 0 : static_cast<std::int64_t>(status.stx_size),
                     .created = to_time_point(status.stx_mask & STATX_BTIME ? status.stx_btime : status.stx_mtime),
                     .written = to_time_point(status.stx_mtime)};
}

std::vector<FolderEntry> list_folder(std::u16string_view device_path, std::u16string_view pattern) {
    const QRegularExpression matcher = wildcard(pattern);
    // The lower-case name as key sorts the list and merges the layers.
    std::map<QString, FolderEntry> by_folded_name;
    for (const fs::path& folder : folders_on_host(device_path)) {
        std::error_code error;
        for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
            const QString name = QString::fromStdString(entry->path().filename());
            if (!matcher.match(name).hasMatch()) continue;
            // try_emplace keeps the first entry and the home's folder comes first, so its
            // `Notes.txt` hides an installed `notes.txt`. An entry whose type cannot be read is
            // listed as a file.
            by_folded_name.try_emplace(name.toLower(), FolderEntry{from_qt(name), entry->is_directory(error)});
        }
    }
    std::vector<FolderEntry> entries;
    entries.reserve(by_folded_name.size());
    for (auto& [folded_name, entry] : by_folded_name) entries.push_back(std::move(entry));
    return entries;
}

std::error_code move_file(std::u16string_view from, std::u16string_view to) {
    // Both ends are places in the home, so a file that exists only in the installed data cannot be
    // moved.
    const auto source = place_on_host(from);
    const auto target = place_on_host(to);
    if (!source || !target) return std::make_error_code(std::errc::permission_denied);
    // The kernel itself refuses an existing target, which leaves no gap between a check and the
    // rename.
    if (::renameat2(AT_FDCWD, source->c_str(), AT_FDCWD, target->c_str(), RENAME_NOREPLACE) == 0) return {};
    const std::error_code error = last_error();
    report_failure("cannot rename", *source, error);
    return error;
}

bool replace_file(const fs::path& file, std::string_view bytes, const std::function<bool()>& is_still_wanted) {
    // An error code is true when it holds an error, hence the negation.
    return !try_replace_file(file, bytes, is_still_wanted);
}

std::error_code try_replace_file(const fs::path& file, std::string_view bytes,
                                 const std::function<bool()>& is_still_wanted) {
    std::error_code error;
    // Follows symbolic links, so that the rename replaces the file behind a link and not the link.
    // The file itself need not exist yet.
    const fs::path target = fs::weakly_canonical(file, error);
    // Stays open to the end: it carries the lock on the temporary name and is flushed after the
    // rename.
    const Descriptor folder(::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    const fs::path temporary = target.parent_path() / claim_temporary_name(folder);
    if (!error) error = write_flushed(temporary, target, bytes);
    // Asked after the slow write and right before the rename, so a save that is no longer wanted
    // by then leaves the target as it was.
    if (!error && is_still_wanted && !is_still_wanted()) error = std::make_error_code(std::errc::operation_canceled);
    if (!error) fs::rename(temporary, target, error);
    if (error) {
        ::unlink(temporary.c_str());
        // A cancelled save is returned as an error but not reported as one.
        if (error != std::errc::operation_canceled) report_failure("cannot save", file, error);
        return error;
    }
    ::fsync(folder.get());
    // Flushing the folder makes the rename itself last through a crash. Its result is not checked,
    // as the new file is already in place.
    return {};
}

} // namespace kivrel::platform
