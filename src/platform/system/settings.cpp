/*
 * Works out the device's settings from environment variables and keeps the ones in force.
 * `settings` returns those given through `use_settings`, or else builds them from the environment
 * once, so later changes to the variables do not reach it. Both ways pass through
 * `with_home_created`. Apart from the screen's, bad values go to `reject`, which returns only in a
 * guest, so the code after it supplies a fallback.
 */
#include "platform/system/settings.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include <QRegularExpression>

#include "platform/system/device_folders.h"
#include "platform/system/failure.h"

namespace kivrel::platform {
namespace {

namespace fs = std::filesystem;

/// A setting that makes no sense ends the program. A guest must not end its host's process, so it says what is wrong
/// and goes on without the setting.
void reject(const std::string& text) {
    if (!running_as_guest()) fail(text);
    report(text);
}

// Treats a variable that is set but empty like one that is not set.
std::optional<std::string> variable(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? std::optional<std::string>(value) : std::nullopt;
}

fs::path path_variable(const char* name, const fs::path& otherwise) {
    std::error_code error;
    fs::path given = variable(name).value_or(otherwise);
    // A relative path is resolved against the current directory now, so a later change of
    // directory does not move it.
    fs::path path = fs::absolute(given, error);
    if (!error) return path;
    reject(std::string(name) + " names no place: " + error.message());
    return given;
}

fs::path user_data_folder() {
    // A relative `XDG_DATA_HOME` is passed over in favour of the home directory.
    if (const auto folder = variable("XDG_DATA_HOME"); folder && folder->starts_with('/')) return *folder;
    // The user database is asked only when `HOME` gives nothing; with no entry there either, the
    // result is `/.local/share`.
    const passwd* user = variable("HOME") ? nullptr : getpwuid(getuid());
    return path_variable("HOME", user ? user->pw_dir : "/") / ".local/share";
}

fs::path installed_data_folder() {
    std::error_code ignored;
    // For a program at `/usr/bin/app` the two steps up give `/usr`, hence `/usr/share/quillbook`.
    return fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "share/quillbook";
}

ScreenSetting parse_screen(const std::string& text) {
    const QRegularExpression form(R"(\A([0-9]{1,5})x([0-9]{1,5})@([0-9]{1,3})\z)");
    const auto match = form.match(QString::fromStdString(text));
    const ScreenSetting screen{match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt()};
    // Text of another form leaves the captures empty, which read as 0, so this one test catches it
    // as well as a low dpi.
    if (screen.dpi < kLeastDpi) {
        fail("QUILLBOOK_SCREEN is '" + text + "', not a size and a dpi of 96 or more, such as 480x640@192");
    }
    const auto [shorter, longer] = std::minmax(screen.width, screen.height);
    // At 192 dpi the least side is 480, so `480x640@192` just passes and `479x640@192` does not.
    if (shorter < least_side(screen.dpi) || longer > kLargestSide) {
        fail("QUILLBOOK_SCREEN is '" + text + "', but at that dpi each side must be from " +
             std::to_string(least_side(screen.dpi)) + " to " + std::to_string(kLargestSide));
    }
    return screen;
}

DeviceType parse_device(const std::string& text) {
    if (text == "pocketpc") return DeviceType::PocketPc;
    if (text == "smartphone") return DeviceType::Smartphone;
    reject("QUILLBOOK_DEVICE is '" + text + "', not pocketpc or smartphone");
    return DeviceType::PocketPc;
}

/// A guest's writes to a home that cannot be made fail one by one, as on a device without storage.
Settings with_home_created(Settings settings) {
    if (const auto error = create_device_folders(settings.home)) {
        reject("cannot use " + settings.home.string() + " as QUILLBOOK_HOME: " + error.message());
    }
    return settings;
}

/// Only what a guest uses: it shows nothing, and has no contacts or calls.
Settings guest_settings_from_environment() {
    Settings settings;
    settings.home = path_variable("QUILLBOOK_HOME", user_data_folder() / "quillbook");
    settings.installed_data = installed_data_folder();
    if (const auto device = variable("QUILLBOOK_DEVICE")) settings.device = parse_device(*device);
    return settings;
}

std::optional<Settings>& given_settings() {
    static std::optional<Settings> given;
    return given;
}

} // namespace

Settings settings_from_environment() {
    Settings settings;
    settings.home = path_variable("QUILLBOOK_HOME", user_data_folder() / "quillbook");
    settings.contacts = path_variable("QUILLBOOK_CONTACTS", settings.home / "contacts");
    settings.call_log = path_variable("QUILLBOOK_CALL_LOG", user_data_folder() / "calls/records.db");
    settings.installed_data = installed_data_folder();
    if (const auto screen = variable("QUILLBOOK_SCREEN")) settings.screen = parse_screen(*screen);
    if (const auto device = variable("QUILLBOOK_DEVICE")) settings.device = parse_device(*device);
    return settings;
}

const Settings& settings() {
    if (given_settings()) return *given_settings();
    // Initialised once even when several threads arrive together; the others wait until it is
    // done.
    static const Settings from_environment =
        with_home_created(running_as_guest() ? guest_settings_from_environment() : settings_from_environment());
    return from_environment;
}

void use_settings(Settings replacement) {
    // A reference taken earlier to the environment's settings goes on showing those, so call
    // `settings` again after this.
    given_settings() = with_home_created(std::move(replacement));
}

} // namespace kivrel::platform
