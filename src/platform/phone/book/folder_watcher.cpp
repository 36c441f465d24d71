/*
 * Turns inotify events and mount changes into a set of card names to read again, or into a request
 * to read everything. `wait` polls, gathers events until they pause, and renews the watches before
 * it returns, so that the caller reads the files with the watches already in place. Besides the
 * folder itself, it watches the nearest existing folder above it and the folders that hold the
 * targets of symbolic links. Watch numbers tie these together: an event's number and name form the
 * place that `note` looks up.
 */
#include "platform/phone/book/folder_watcher.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>

#include <algorithm>
#include <array>

#include "platform/phone/book/card_folder.h"
#include "platform/system/failure.h"

namespace kivrel::platform {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto kQuietTime = 20ms;
constexpr auto kLongestGathering = 100ms;

/// Not IN_MODIFY: a file that is written in place is looked at when the writer has closed it.
constexpr std::uint32_t kEvents =
    IN_CLOSE_WRITE | IN_CREATE | IN_DELETE | IN_MOVE | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

std::optional<Milliseconds> time_until(std::optional<Milliseconds> deadline) {
    if (!deadline) return std::nullopt;
    // Not below zero, because `poll` would take a negative timeout as waiting without end.
    return std::max(*deadline - uptime(), 0ms);
}

} // namespace

// A path with a trailing slash has no file name, so "/a/b/" is kept as "/a/b";
// `watch_way_to_folder` needs the last name.
FolderWatcher::FolderWatcher(std::filesystem::path folder)
    : folder_(folder.has_filename() ? std::move(folder) : folder.parent_path()),
      inotify_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)),
      stop_signal_(::eventfd(0, EFD_CLOEXEC)),
      mount_table_(::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC)) {
    if (!inotify_ || !stop_signal_) {
        report_failure("cannot watch", folder_, last_error());
        return;
    }
    watch_folder();
}

std::optional<FolderChanges> FolderWatcher::wait(std::optional<Milliseconds> deadline) {
    FolderChanges changes;
    // The gathering goes by real time, as the steps of a save come in real time.
    std::optional<Clock::time_point> latest;
    for (;;) {
        // Until something relevant has happened the wait runs to the deadline; from then on it
        // ends after 20 ms of quiet.
        const Wakening wakening = await_events(latest ? std::optional(kQuietTime) : time_until(deadline));
        if (wakening == Wakening::Stop) return std::nullopt;
        if (wakening == Wakening::Timeout) break;
        read_events(changes);
        // Adding a watch for the same folder gives the same number again, so another number means
        // that the path now leads to another folder or to none.
        if (watch(folder_) != folder_watch_) changes.everything = true; // A disk came or went.
        if (changes.empty()) continue;
        const Clock::time_point now = Clock::now();
        if (!latest) latest = now + kLongestGathering;
        // Bounds the gathering when events never pause: with one every 10 ms it ends at the first
        // wakening 100 ms or more after the first change.
        if (now >= *latest) break;
    }
    renew_watches(changes);
    return changes;
}

// Nothing reads the signal back, so it stays raised and later calls of `wait` also return nothing.
void FolderWatcher::stop() {
    ::eventfd_write(stop_signal_.get(), 1);
}

FolderWatcher::Wakening FolderWatcher::await_events(std::optional<Milliseconds> timeout) const {
    std::array<pollfd, 3> sources{
        {{stop_signal_.get(), POLLIN}, {inotify_.get(), POLLIN}, {mount_table_.get(), POLLPRI}}};
    // An interrupted `poll` returns -1 and counts as events; `read_events` then finds none and the
    // loop goes round again.
    if (::poll(sources.data(), sources.size(), timeout ? static_cast<int>(timeout->count()) : -1) == 0) {
        return Wakening::Timeout;
    }
    // Stop is looked at first, so it wins over events that are pending at the same time.
    return sources.front().revents != 0 ? Wakening::Stop : Wakening::Events;
}

void FolderWatcher::read_events(FolderChanges& changes) {
    alignas(inotify_event) std::array<char, 64 << 10> buffer;
    // When only the mount table has changed, this non-blocking read gives -1 and the loop below
    // does not run.
    const ssize_t size = ::read(inotify_.get(), buffer.data(), buffer.size());
    for (ssize_t at = 0; at < size;) {
        const auto& event = *reinterpret_cast<const inotify_event*>(buffer.data() + at);
        note(event, changes);
        // `len` includes the padding after the name, so an event of 16 bytes with a `len` of 16
        // moves on by 32.
        at += static_cast<ssize_t>(sizeof event + event.len);
    }
}

void FolderWatcher::note(const inotify_event& event, FolderChanges& changes) const {
    const Place place{event.wd, event.len > 0 ? event.name : ""};
    // Three places concern the folder as a whole: its name in the folder above, the folder itself,
    // and the folder above itself. The last two come without a name.
    const bool is_about_folder =
        place == way_to_folder_ || place == Place{folder_watch_, ""} || place == Place{way_to_folder_.first, ""};
    if (is_about_folder || (event.mask & IN_Q_OVERFLOW) != 0) changes.everything = true;
    if (event.wd == folder_watch_ && is_card_name(place.second)) changes.names.insert(place.second);
    // A change at a link's target is recorded under the link's name, which is the name the card
    // has in this folder.
    if (const auto links = links_by_target_.find(place); links != links_by_target_.end()) {
        changes.names.insert(links->second.begin(), links->second.end());
    }
}

// Before the files are read, so that no change falls between the two.
void FolderWatcher::renew_watches(const FolderChanges& changes) {
    if (changes.everything) return watch_folder();
    // A changed name may be a link with a new target. Names that are no links, or are gone, are
    // passed over in `watch_link_target`.
    for (const std::string& name : changes.names) watch_link_target(name);
}

void FolderWatcher::watch_folder() {
    watch_way_to_folder();
    folder_watch_ = watch(folder_);
    // `errno` is still that of the watch just above, so no other call may come between. A missing
    // folder is fine as long as a folder above it is watched, since its creation will then be
    // seen.
    is_working_ = folder_watch_ >= 0 || (errno == ENOENT && way_to_folder_.first >= 0);
    if (!is_working_) report_failure("cannot watch", folder_, last_error());
    links_by_target_.clear();
    for (const std::string& name : CardFolder(folder_).card_names(CardFolder::Entries::Links)) watch_link_target(name);
}

// Climbs until a parent can be watched. For /a/b/c with only /a present, /a/b cannot be watched,
// so the place becomes "b" in /a. If /a/b can be watched right afterwards, it appeared before the
// watch on /a could tell, and the climb starts again.
void FolderWatcher::watch_way_to_folder() {
    std::filesystem::path step;
    do {
        for (step = folder_; step.has_relative_path(); step = step.parent_path()) {
            way_to_folder_ = {watch(step.parent_path()), step.filename()};
            if (way_to_folder_.first >= 0) break;
        }
    } while (step != folder_ && way_to_folder_.first >= 0 && watch(step) >= 0); // It was made in the meantime.
}

void FolderWatcher::watch_link_target(const std::string& name) {
    std::error_code error;
    const std::filesystem::path link = std::filesystem::read_symlink(folder_ / name, error);
    if (error) return;
    // A relative link is resolved from the folder, while an absolute one replaces it in the join.
    // The target need not exist, so its appearance can be noticed too.
    const std::filesystem::path target = std::filesystem::weakly_canonical(folder_ / link, error);
    if (error) return;
    // Watches the folder around the target, not the file, because a save that replaces the file
    // would leave a watch on the old one.
    if (const int id = watch(target.parent_path()); id >= 0) links_by_target_[{id, target.filename()}].insert(name);
}

int FolderWatcher::watch(const std::filesystem::path& folder) const {
    // Without IN_MASK_ADD, the kernel clears the mask of a watch that exists for an instant, and events get lost.
    return ::inotify_add_watch(inotify_.get(), folder.c_str(), kEvents | IN_MASK_ADD);
}

} // namespace kivrel::platform
