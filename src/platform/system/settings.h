#pragma once

#include <filesystem>
#include <optional>

namespace kivrel::platform {

enum class DeviceType { PocketPc, Smartphone };

inline constexpr int kLeastDpi = 96;
inline constexpr int kLargestSide = 8192;

/// The fewest pixels that a side of the screen may have. Skins are drawn at whole zooms: 2 from 192 dpi, 4 from 384.
constexpr int least_side(int dpi) {
    constexpr int kLeastSkinUnits = 240;
    return kLeastSkinUnits * (dpi >= 4 * kLeastDpi ? 4 : dpi >= 2 * kLeastDpi ? 2 : 1);
}

struct ScreenSetting {
    int width = 0;
    int height = 0;
    int dpi = 0;
};

/// Where this device keeps things and what it is, as the QUILLBOOK_* variables say. All paths are absolute.
struct Settings {
    std::filesystem::path home;
    std::filesystem::path contacts;
    std::filesystem::path call_log;
    /// The installed, read-only half of the program folder.
    std::filesystem::path installed_data;
    std::optional<ScreenSetting> screen;
    DeviceType device = DeviceType::PocketPc;
};

/// Reads the environment. A value that makes no sense ends the program with one line and exit code 1.
Settings settings_from_environment();

/// The settings in force: those of the environment, unless others were given. The home exists once this returns,
/// except for a guest (`run_as_guest`), which reads only the home and the device and is never ended by a bad value.
const Settings& settings();

/// Moves the process to another device. No other thread may be using the layer meanwhile.
void use_settings(Settings replacement);

} // namespace kivrel::platform
