#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kivrel::test {

/// Whether the device has the skins and languages that the build made.
enum class InstalledData { None, Shipped };

/// A throw-away device, in force while this lives, for this process and those that it starts. The user's own folders
/// (home, trash, call history) are inside it too, and `xdg-open` only notes what it was asked to open.
class ScratchHome {
public:
    explicit ScratchHome(InstalledData installed = InstalledData::None);
    ~ScratchHome();
    ScratchHome(const ScratchHome&) = delete;
    ScratchHome& operator=(const ScratchHome&) = delete;

    /// Holds everything below; a place for a test's files that are no part of the device.
    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path home() const { return root_ / "device"; }
    std::filesystem::path contacts() const { return home() / "contacts"; }
    std::filesystem::path call_log() const { return root_ / "data/calls/records.db"; }
    std::filesystem::path program_folder() const { return home() / "Program Files/Quillbook"; }

    /// Sets an environment variable until this goes, and has the platform read its settings again.
    void set_variable(const std::string& name, const std::string& value);

    /// Puts a program there that only notes its arguments, as `xdg-open` does here.
    void add_program(const std::filesystem::path& file) const;

    /// A line for each start of such a program so far: its arguments, each in brackets.
    std::vector<std::string> started_programs() const;

    /// Waits for the start after those that this has already given, and gives its line: the first call the first
    /// start's, the next call the second's, and so on. A text saying so when it never comes.
    std::string next_start();

private:
    void remember_and_set(const std::string& name, const std::optional<std::string>& value);
    void apply_settings() const;

    std::filesystem::path root_;
    InstalledData installed_;
    std::map<std::string, std::optional<std::string>> former_environment_;
    std::size_t starts_given_ = 0;
};

/// Writes a file, making its folder first.
void write_file(const std::filesystem::path& file, std::string_view bytes);

/// Empty when the file is missing.
std::string read_file(const std::filesystem::path& file);

/// The bytes of a UTF-16LE text file, with its mark.
std::string utf16_file(std::u16string_view text);

/// Switches the log on, and reads what it holds, as UTF-8.
void enable_log();
std::string read_log();

} // namespace kivrel::test
