#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "platform/system/clock.h"
#include "platform/system/descriptor.h"

struct inotify_event;

namespace kivrel::platform {

/// Which cards may have changed.
struct FolderChanges {
    std::set<std::string> names;
    /// Events were lost, or the folder itself came, went or was replaced.
    bool everything = false;

    bool empty() const { return names.empty() && !everything; }
};

/// Follows a folder of cards by its path, through inotify, and also the files that its symbolic links point at.
class FolderWatcher {
public:
    /// Collects changes from now on. The folder need not exist.
    explicit FolderWatcher(std::filesystem::path folder);

    /// False, and reported, when the folder cannot be watched.
    bool is_working() const { return is_working_; }

    /// Waits for changes, and then briefly for more, so that the steps of one save are seen together. At the deadline,
    /// an uptime of the platform clock, there may be none; while a test steps that clock, the wait ends once as much
    /// real time has passed as the clock had left to the deadline. Nothing once the watcher is stopped.
    std::optional<FolderChanges> wait(std::optional<Milliseconds> deadline);

    /// From any thread.
    void stop();

private:
    /// A name in a watched folder.
    using Place = std::pair<int, std::string>;
    enum class Wakening { Events, Timeout, Stop };

    /// For that long, or until something happens when there is no timeout.
    Wakening await_events(std::optional<Milliseconds> timeout) const;
    void read_events(FolderChanges& changes);
    void note(const inotify_event& event, FolderChanges& changes) const;
    void renew_watches(const FolderChanges& changes);
    void watch_folder();
    void watch_way_to_folder();
    void watch_link_target(const std::string& name);
    int watch(const std::filesystem::path& folder) const;

    std::filesystem::path folder_;
    Descriptor inotify_;
    Descriptor stop_signal_;
    /// Inotify says nothing when a disk is mounted on the way to the folder.
    Descriptor mount_table_;
    bool is_working_ = false;
    int folder_watch_ = -1;
    /// Where the folder, or the first missing folder above it, is or would appear.
    Place way_to_folder_;
    std::map<Place, std::set<std::string>> links_by_target_;
};

} // namespace kivrel::platform
