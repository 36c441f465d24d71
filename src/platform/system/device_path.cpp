/*
 * Translates device paths into host paths. A path is split into names, and each name is then
 * looked up in the folder reached so far. Lookups see the home first and the installed data
 * second, while places for writing come from the home alone. Admitted host files stand in a table
 * of their own, which find_on_host asks before the layers.
 */
#include "platform/system/device_path.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <span>

#include "platform/system/device_folders.h"
#include "platform/system/encoding.h"
#include "platform/system/locale.h"
#include "platform/system/settings.h"

namespace kivrel::platform {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::u16string_view>;

/// The names along a path, with "." and ".." resolved; none when it leaves the root or cannot be a path.
std::optional<Names> split(std::u16string_view path) {
    // A host call would take the path to end at the null character and so open another file.
    if (path.find(u'\0') != path.npos) return std::nullopt;
    // The names are views into the caller's text, which has to outlive them.
    Names names;
    while (!path.empty()) {
        const auto name = path.substr(0, path.find_first_of(u"\\/"));
        // The last name has no separator after it, hence the minimum: for `a.txt` it removes 5
        // characters, not 6.
        path.remove_prefix(std::min(name.size() + 1, path.size()));
        if (name == u"..") {
            // Dots are resolved on the text alone: `\Temp\..\a.txt` gives `a.txt` even without a
            // Temp folder, and `\..\a.txt` gives nothing.
            if (names.empty()) return std::nullopt;
            names.pop_back();
        } else if (!name.empty() && name != u".") {
            names.push_back(name);
        }
    }
    return names;
}

// Called as platform::exists, because with an fs::path a bare call would also find the standard
// one and be ambiguous.
bool exists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

/// The folder's entry of that name: as written when there is one, else in any letter case, else as written.
fs::path entry_of(const fs::path& folder, std::u16string_view name) {
    fs::path as_written = folder / to_utf8(name);
    if (platform::exists(as_written)) return as_written;
    std::error_code error;
    // A folder that is missing or unreadable yields no entries, so the name stays as written.
    // Where names differ only in letter case, the first that the host lists wins.
    for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        if (equal_ignoring_case(from_utf8(entry->path().filename().native()), name)) return entry->path();
    }
    return as_written;
}

// Each name is sought in the entry found for the one before. Once a name is missing, the rest is
// added as written, which is what a new file needs.
fs::path descend(fs::path folder, std::span<const std::u16string_view> names) {
    for (const auto name : names) folder = entry_of(folder, name);
    return folder;
}

/// The existing files or folders behind a path: the home's, then the installed one.
std::vector<fs::path> layers_of(std::u16string_view device_path) {
    const auto names = split(device_path);
    if (!names) return {};
    std::vector<fs::path> layers{descend(settings().home, *names)};

    static const Names program_folder = *split(kProgramFolder);
    const auto depth = program_folder.size();
    if (names->size() >= depth &&
        std::ranges::equal(std::span(*names).first(depth), program_folder, equal_ignoring_case)) {
        // `\program files\quillbook\Data\a.txt` matches in its first two names, so `Data` and
        // `a.txt` are sought in the installed data.
        layers.push_back(descend(settings().installed_data, std::span(*names).subspan(depth)));
    }
    std::erase_if(layers, [](const fs::path& layer) { return !platform::exists(layer); });
    return layers;
}

// Maps device paths to the admitted files, under a lock. Letter case counts here, unlike
// elsewhere: a lookup must repeat the path as admit_host_file returned it. find returns a copy, so
// no caller refers to the map once the lock is released.
class AdmittedFiles {
public:
    static AdmittedFiles& instance() {
        static AdmittedFiles files;
        return files;
    }

    void add(const std::u16string& device_path, const fs::path& file) {
        const std::lock_guard lock(mutex_);
        files_[device_path] = file;
    }

    std::optional<fs::path> find(std::u16string_view device_path) {
        const std::lock_guard lock(mutex_);
        const auto found = files_.find(device_path);
        return found == files_.end() ? std::nullopt : std::optional(found->second);
    }

private:
    std::mutex mutex_;
    std::map<std::u16string, fs::path, std::less<>> files_;
};

} // namespace

std::optional<fs::path> find_on_host(std::u16string_view device_path) {
    if (auto admitted = AdmittedFiles::instance().find(device_path)) return admitted;
    const auto layers = layers_of(device_path);
    return layers.empty() ? std::nullopt : std::optional(layers.front());
}

// Does not ask the table of admitted files, so writing to a path under `\Host\` ends up in the
// home and not in the file that the user picked.
std::optional<fs::path> place_on_host(std::u16string_view device_path) {
    const auto names = split(device_path);
    return names ? std::optional(descend(settings().home, *names)) : std::nullopt;
}

std::vector<fs::path> folders_on_host(std::u16string_view device_path) {
    auto layers = layers_of(device_path);
    std::error_code ignored;
    std::erase_if(layers, [&](const fs::path& layer) { return !fs::is_directory(layer, ignored); });
    return layers;
}

std::u16string admit_host_file(const fs::path& file) {
    // relative_path drops the leading slash: `/media/a.txt` becomes `\Host\media\a.txt`.
    std::u16string device_path = uR"(\Host\)" + from_utf8(file.relative_path().native());
    std::ranges::replace(device_path, u'/', u'\\');
    AdmittedFiles::instance().add(device_path, file);
    return device_path;
}

} // namespace kivrel::platform
