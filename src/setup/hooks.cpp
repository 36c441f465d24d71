/*
 * Runs the installer's steps around copying and removing the program. Each hook calls
 * `run_as_guest` before anything else, and returns 0 whatever came of its work. Removal reverses
 * the link's renaming and gives the contacts launcher a fixed command.
 */
#include "setup/hooks.h"

#include "platform/system/device_folders.h"
#include "setup/program_shortcut.h"
#include "utility/registry.h"
#include "utility/text.h"

namespace {

using namespace kivrel;

constexpr int kCarryOn = 0;

void set_contacts_launcher(std::u16string_view command) {
    reg_set_string(uR"(HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Shell\Rai\:MSCONTACTS)", u"1", command);
}

void update_shortcut(const char16_t* folder, setup::Action action) {
    setup::update_program_shortcut(folder, u"Quillbook", u"skin_ProgramName", action);
}

} // namespace

// Each hook may be the first that the installer calls, and none may end the installer's process.

int Install_Init(void*, int, int, const char16_t* folder) {
    platform::run_as_guest();
    // The quotes keep a path with blanks in one piece. A null or empty folder leaves the registry
    // as it was.
    if (folder && *folder) set_contacts_launcher(concat(u'"', folder, uR"(\Quillbook.exe)", u'"'));
    return kCarryOn;
}

int Install_Exit(void*, const char16_t* folder, unsigned short, unsigned short, unsigned short, unsigned short,
                 unsigned short) {
    platform::run_as_guest();
    update_shortcut(folder, setup::Action::Installing);
    return kCarryOn;
}

int Uninstall_Init(void*, const char16_t* folder) {
    platform::run_as_guest();
    // This reads the language file in `folder`, so it must run before the program's files are
    // removed.
    update_shortcut(folder, setup::Action::Removing);
    set_contacts_launcher(u":MSPOUTLOOK contacts");
    return kCarryOn;
}

int Uninstall_Exit(void*) {
    platform::run_as_guest();
    return kCarryOn;
}
