/*
 * Answers with the fixed device paths of the program and of the special folders, and makes a
 * home's folders on the host. The guest flag is shared by the whole process, and nothing here sets
 * it back.
 */
#include "platform/system/device_folders.h"

#include <atomic>
#include <cerrno>

#include "platform/system/encoding.h"

namespace kivrel::platform {
namespace {

namespace fs = std::filesystem;

std::atomic<bool> is_guest = false;

} // namespace

std::u16string program_file() {
    // glibc keeps the running program's name without its folder here, so a host started as
    // `/usr/bin/viewer` becomes `\Windows\viewer`.
    if (is_guest) return uR"(\Windows\)" + from_utf8(program_invocation_short_name);
    return std::u16string(kProgramFolder) + uR"(\Quillbook.exe)";
}

void run_as_guest() {
    is_guest = true;
}

bool running_as_guest() {
    return is_guest;
}

std::u16string_view special_folder(SpecialFolder folder) {
    switch (folder) {
    case SpecialFolder::MyDocuments: return uR"(\My Documents)";
    case SpecialFolder::Windows: return uR"(\Windows)";
    case SpecialFolder::Startup: return uR"(\Windows\StartUp)";
    case SpecialFolder::Programs: return uR"(\Windows\Start Menu\Programs)";
    case SpecialFolder::StartMenu: return uR"(\Windows\Start Menu)";
    case SpecialFolder::ProgramFiles: return uR"(\Program Files)";
    }
    return {};
}

std::error_code create_device_folders(const fs::path& home) {
    std::error_code error;
    // A new home will hold an address book, which is nobody else's business.
    if (fs::create_directories(home, error)) fs::permissions(home, fs::perms::owner_all, error);
    // For a home that exists, create_directories returns false without an error, so its
    // permissions stay as its owner set them.
    if (error) return error;

    std::error_code ignored; // a read-only home can still be read
    for (const char* folder : {"Temp", "Program Files/Quillbook"}) fs::create_directories(home / folder, ignored);
    return {};
}

} // namespace kivrel::platform
