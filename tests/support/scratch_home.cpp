#include "support/scratch_home.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/system/encoding.h"
#include "platform/system/failure.h"
#include "platform/system/settings.h"
#include "support/wait.h"
#include "utility/log.h"
#include "utility/registry.h"
#include "utility/text_file.h"

namespace kivrel::test {
namespace {

namespace fs = std::filesystem;

fs::path make_temporary_folder() {
    std::string name = fs::temp_directory_path() / "quillbook-XXXXXX";
    // `mkdtemp` overwrites the X's in place, so `name` holds the real path afterwards.
    if (!::mkdtemp(name.data())) platform::fail("cannot make " + name);
    return name;
}

void put_variable(const std::string& name, const std::optional<std::string>& value) {
    if (value) {
        ::setenv(name.c_str(), value->c_str(), 1);
    } else {
        ::unsetenv(name.c_str());
    }
}

std::optional<std::string> get_variable(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    return value ? std::optional<std::string>(value) : std::nullopt;
}

} // namespace

ScratchHome::ScratchHome(InstalledData installed) : root_(make_temporary_folder()), installed_(installed) {
    add_program(root_ / "bin/xdg-open");
    // The folder with the noted `xdg-open` comes first, so it is found before an installed one,
    // while the rest of the path still works.
    remember_and_set("PATH", (root_ / "bin").string() + ":" + get_variable("PATH").value_or(""));
    remember_and_set("HOME", root_);
    remember_and_set("XDG_DATA_HOME", root_ / "data");
    remember_and_set("XDG_CONFIG_HOME", root_ / "config");
    remember_and_set("LC_ALL", "C.UTF-8");
    remember_and_set("QUILLBOOK_HOME", home());
    for (const char* name :
         {"QUILLBOOK_CONTACTS", "QUILLBOOK_CALL_LOG", "QUILLBOOK_SCREEN", "QUILLBOOK_DEVICE", "LANGUAGE"}) {
        remember_and_set(name, std::nullopt);
    }
    apply_settings();
    get_log(); // closes the log of an earlier home
}

ScratchHome::~ScratchHome() {
    for (const auto& [name, value] : former_environment_) put_variable(name, value);
    std::error_code ignored;
    // The error code keeps a failed removal from throwing out of the destructor.
    fs::remove_all(root_, ignored);
}

void ScratchHome::set_variable(const std::string& name, const std::string& value) {
    remember_and_set(name, value);
    apply_settings();
}

void ScratchHome::add_program(const fs::path& file) const {
    // The inner `printf` repeats its format for each argument, so the arguments `a` and `b c` give
    // the line "[a][b c]". No arguments give "[]".
    write_file(file,
               "#!/bin/sh\nprintf '%s\\n' \"$(printf '[%s]' \"$@\")\" >>'" + (root_ / "started").string() + "'\n");
    fs::permissions(file, fs::perms::owner_all);
}

std::vector<std::string> ScratchHome::started_programs() const {
    // A line that is still being written is no start yet.
    std::vector<std::string> lines;
    const std::string started = read_file(root_ / "started");
    // Only text before a newline counts: "[a]\n[b" yields just "[a]".
    for (std::size_t begin = 0, end = 0; (end = started.find('\n', begin)) != std::string::npos; begin = end + 1) {
        lines.push_back(started.substr(begin, end - begin));
    }
    return lines;
}

std::string ScratchHome::next_start() {
    std::vector<std::string> lines;
    if (!eventually([&] {
            lines = started_programs();
            return lines.size() > starts_given_;
        })) {
        return "no start came after the " + std::to_string(starts_given_) + " before";
    }
    // The count moves only on success, so after a timeout the next call waits for the same start
    // again.
    return lines[starts_given_++];
}

void ScratchHome::remember_and_set(const std::string& name, const std::optional<std::string>& value) {
    // `try_emplace` keeps the value from before the first change. Setting a variable twice
    // therefore still restores the original, and an unset one is unset again.
    former_environment_.try_emplace(name, get_variable(name));
    put_variable(name, value);
}

void ScratchHome::apply_settings() const {
    platform::Settings settings = platform::settings_from_environment();
    if (installed_ == InstalledData::None) settings.installed_data = root_ / "installed";
    platform::use_settings(settings);
}

void write_file(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    // The temporary stream closes at the end of the statement, so the bytes are written out before
    // the function returns. An existing file is replaced.
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string read_file(const fs::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

std::string utf16_file(std::u16string_view text) {
    // The code units are copied as they lie in memory, which gives UTF-16LE only on a
    // little-endian machine.
    return std::string("\xFF\xFE").append(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(char16_t));
}

void enable_log() {
    reg_set_dword(uR"(HKEY_CURRENT_USER\Software\Brenmar)", u"Log", 1);
    get_log();
}

std::string read_log() {
    File file(uR"(\Temp\Quillbook.exe.txt)", File::Mode::Read);
    return platform::to_utf8(read_text_wide(file));
}

} // namespace kivrel::test
