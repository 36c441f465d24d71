#include "platform/system/registry.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <map>
#include <mutex>

#include <QFile>
#include <QSettings>

#include "platform/system/descriptor.h"
#include "platform/system/failure.h"
#include "platform/system/qt_text.h"
#include "platform/system/settings.h"

namespace kivrel::platform {
namespace {

namespace fs = std::filesystem;

constexpr QLatin1StringView kDwordPrefix("dword:");
constexpr QLatin1StringView kTextPrefix("sz:");

QString setting_name(std::u16string_view key, std::u16string_view name) {
    return to_qt(key).replace('\\', '/') + '/' + (name.empty() ? "@" : to_qt(name));
}

QString encode(const RegistryValue& value) {
    if (const auto* number = std::get_if<std::uint32_t>(&value)) return kDwordPrefix + QString::number(*number);
    return kTextPrefix + to_qt(std::get<std::u16string>(value));
}

std::optional<RegistryValue> decode(const QVariant& stored) {
    const QString text = stored.toStringList().join(','); // a comma typed by hand makes a list
    if (text.startsWith(kTextPrefix)) return from_qt(text.sliced(kTextPrefix.size()));
    if (!text.startsWith(kDwordPrefix)) return std::nullopt;
    bool is_number = false;
    const std::uint32_t number = text.sliced(kDwordPrefix.size()).toUInt(&is_number);
    return is_number ? std::optional<RegistryValue>(number) : std::nullopt;
}

/// Differs whenever the file does; all zero while there is none.
using Fingerprint = std::array<std::int64_t, 4>;

Fingerprint fingerprint_of(const fs::path& file) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) return {};
    return {static_cast<std::int64_t>(status.st_ino), status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
}

/// QSettings takes a file of the same size and millisecond for unchanged, and would write another process's stale
/// values back. So no two versions get the same millisecond.
void make_newer_than(const fs::path& file, fs::file_time_type former) {
    std::error_code ignored;
    const auto least = former + std::chrono::milliseconds(1);
    if (fs::last_write_time(file, ignored) < least) fs::last_write_time(file, least, ignored);
}

/// Held on the home while the file is looked at: shared by readers, and by a writer alone from before it reads until
/// the new version has its time. QSettings notes a file's size and time after reading it, so a version put in place
/// meanwhile would pass for what it read: it would go on serving that, and write it back over the other's values.
Descriptor lock_home(int operation) {
    Descriptor home(::open(settings().home.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    TEMP_FAILURE_RETRY(::flock(home.get(), operation));
    return home;
}

/// What the file held when it was last seen to change.
class Registry {
public:
    static Registry& instance() {
        static Registry registry;
        return registry;
    }

    std::optional<RegistryValue> read(const QString& name) {
        const std::lock_guard lock(mutex_);
        const Descriptor home = lock_home(LOCK_SH);
        refresh();
        const auto found = entries_.find(name.toLower());
        return found == entries_.end() ? std::nullopt : found->second.value;
    }

    bool write(const QString& name, const RegistryValue& value) {
        const std::lock_guard lock(mutex_);
        const Descriptor home = lock_home(LOCK_EX);
        refresh();
        if (damaged_) return false;
        const auto found = entries_.find(name.toLower());
        if (found == entries_.end()) return store(name, value);
        return found->second.value == value || store(found->second.spelling, value);
    }

private:
    struct Entry {
        QString spelling;
        std::optional<RegistryValue> value;
    };

    QSettings open() const { return {QFile::decodeName(file_.c_str()), QSettings::IniFormat}; }

    void refresh() {
        if (home_ != settings().home.native()) {
            home_ = settings().home;
            file_ = settings().home / "registry.ini";
            fingerprint_.reset();
        }
        if (const Fingerprint now = fingerprint_of(file_); now != fingerprint_) {
            fingerprint_ = now;
            reload();
        }
    }

    void reload() {
        entries_.clear();
        std::error_code ignored;
        const fs::file_type type = fs::status(file_, ignored).type();
        // Reading a pipe or a device that stands in the file's place might never end.
        damaged_ = type != fs::file_type::regular && type != fs::file_type::not_found;
        if (damaged_) return report_failure("cannot read", file_, "it is no plain file; the defaults are used");
        const QSettings ini = open();
        const QStringList names = ini.allKeys(); // sections are parsed, and found damaged, only when asked for
        damaged_ = ini.status() != QSettings::NoError;
        if (damaged_) return report_failure("cannot read", file_, "damaged or unreadable; the defaults are used");
        for (const QString& name : names) entries_[name.toLower()] = {name, decode(ini.value(name))};
    }

    bool store(const QString& name, const RegistryValue& value) {
        std::error_code missing;
        const auto former = fs::last_write_time(file_, missing);
        QSettings ini = open();
        // A value that was set and could not be written would stay in QSettings' memory as if it had been.
        if (ini.isWritable()) {
            ini.setValue(name, encode(value));
            ini.sync();
        }
        if (!ini.isWritable() || ini.status() != QSettings::NoError) {
            report_failure("cannot write", file_, "the setting was not saved");
            return false;
        }
        if (!missing) make_newer_than(file_, former);
        return true;
    }

    std::mutex mutex_;
    std::string home_;
    fs::path file_;
    std::optional<Fingerprint> fingerprint_;
    std::map<QString, Entry> entries_;
    bool damaged_ = false;
};

} // namespace

std::optional<RegistryValue> read_registry(std::u16string_view key, std::u16string_view name) {
    return Registry::instance().read(setting_name(key, name));
}

bool write_registry(std::u16string_view key, std::u16string_view name, const RegistryValue& value) {
    return Registry::instance().write(setting_name(key, name), value);
}

} // namespace kivrel::platform
