/*
 * Runs the built setup library's hooks in child processes and checks what they leave in the
 * scratch home: the launcher entry in the registry, the program's link in the start menu and the
 * log. The two processes share nothing but that home, so a test puts the language file, the link
 * and the device's variables in place before it calls install. With PORTAL=MOSSEL in the language
 * file the link is renamed to the title given there, and uninstall gives it back its old name.
 */
#include <dlfcn.h>
#include <gmock/gmock.h>

#include <cstdio>
#include <memory>

#include "platform/system/encoding.h"
#include "setup/hooks.h"
#include "support/child_process.h"
#include "support/scratch_home.h"
#include "utility/registry.h"
#include "utility/text_file.h"

namespace kivrel {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

constexpr const char16_t* kFolder = uR"(\Program Files\Quillbook)";

/// Loads the built library as an installer would: in a process of its own, without a display.
class SetupLibrary : public testing::Test {
protected:
    /// The installer's environment, in addition to the device's.
    using Environment = std::vector<std::pair<const char*, const char*>>;

    // Init and Exit run in the same process, in the installer's order, and both must return 0
    // whatever the hooks found; most tests depend on that check as well as on their own.
    static void install(const char16_t* folder = kFolder, const Environment& environment = {}) {
        as_installer(environment, [&](void* library) {
            EXPECT_EQ(hook<decltype(Install_Init)>(library, "Install_Init")(nullptr, 1, 0, folder), 0);
            EXPECT_EQ(hook<decltype(Install_Exit)>(library, "Install_Exit")(nullptr, folder, 0, 0, 0, 0, 0), 0);
        });
    }

    static void uninstall(const Environment& environment = {}) {
        as_installer(environment, [](void* library) {
            EXPECT_EQ(hook<decltype(Uninstall_Init)>(library, "Uninstall_Init")(nullptr, kFolder), 0);
            EXPECT_EQ(hook<decltype(Uninstall_Exit)>(library, "Uninstall_Exit")(nullptr), 0);
        });
    }

    // Read in the test's own process, so it shows what the hooks really stored. Empty as long as
    // no hook has written it.
    static std::optional<std::u16string> launcher() {
        return reg_get_string(uR"(HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Shell\Rai\:MSCONTACTS)", u"1");
    }

    static std::string installers_log() {
        File file(uR"(\Temp\setup_tests.txt)", File::Mode::Read);
        return platform::to_utf8(read_text_wide(file));
    }

    // Replaces an earlier language file, so a test may ship several in turn.
    void ship_language(std::u16string_view text) const {
        test::write_file(home.program_folder() / "chinese.lng", test::utf16_file(text));
    }

    test::ScratchHome home;
    const fs::path start_menu = home.home() / "Windows/Start Menu";
    const fs::path programs = start_menu / "Programs";

private:
    // dlsym gives null for a name that the library lacks. Calling that kills the child, which
    // as_installer then reports.
    template <typename Hook>
    static Hook* hook(void* library, const char* name) {
        return reinterpret_cast<Hook*>(::dlsym(library, name));
    }

    /// Fails when the hooks end the installer's process.
    template <typename Calls>
    static void as_installer(const Environment& environment, Calls calls) {
        // Variables set or removed here end with the child and do not reach the test or the next
        // installer.
        const test::ChildProcess installer([&] {
            ::unsetenv("DISPLAY");
            ::unsetenv("WAYLAND_DISPLAY");
            for (const auto& [name, value] : environment) ::setenv(name, value, 1);
            // Loaded after the environment is set, so code that runs on loading sees it too.
            // RTLD_NOW resolves every function at once, which makes an unresolved one fail here
            // and not in the middle of a hook.
            void* library = ::dlopen(SETUP_LIBRARY, RTLD_NOW);
            ASSERT_NE(library, nullptr) << ::dlerror();
            calls(library);
        });
        EXPECT_TRUE(installer.passed());
    }
};

TEST_F(SetupLibrary, ExportsTheFourHooksAndNothingElse) {
    // nm lists the names that the library defines for others, sorted, which is why Exit comes
    // before Init in the expected text.
    const std::unique_ptr<FILE, int (*)(FILE*)> symbols(::popen("nm -Dj --defined-only '" SETUP_LIBRARY "'", "r"),
                                                        ::pclose);
    std::string names(1000, '\0');
    // Cuts the buffer to what was read. A list longer than 1000 bytes would be cut short and still
    // not match.
    names.resize(std::fread(names.data(), 1, names.size(), symbols.get()));
    EXPECT_EQ(names, "Install_Exit\nInstall_Init\nUninstall_Exit\nUninstall_Init\n");
}

TEST_F(SetupLibrary, RemovalUndoesAPartnersInstallationOnBothKindsOfDevice) {
    ship_language(u"PORTAL=MOSSEL\nskin_ProgramName=通讯录\n");
    // The link lies in Programs on a pocketpc and directly in the start menu on a smartphone.
    for (const auto& [device, menu] : {std::pair{"pocketpc", programs}, {"smartphone", start_menu}}) {
        SCOPED_TRACE(device);
        home.set_variable("QUILLBOOK_DEVICE", device);
        // The link holds the device's name, so the checks below show that this very file was moved
        // and not one left from the other round.
        test::write_file(menu / "Quillbook.lnk", device);

        install();
        EXPECT_EQ(launcher(), uR"("\Program Files\Quillbook\Quillbook.exe")");
        EXPECT_EQ(test::read_file(menu / "通讯录.lnk"), device);
        EXPECT_FALSE(fs::exists(menu / "Quillbook.lnk"));

        uninstall();
        // Removal does not delete the entry but points it at the phone's own contacts.
        EXPECT_EQ(launcher(), u":MSPOUTLOOK contacts");
        EXPECT_EQ(test::read_file(menu / "Quillbook.lnk"), device);
    }
}

TEST_F(SetupLibrary, LeavesTheLinkAloneAndLogsWhy) {
    // The case without a language file has to come first, because the later ones leave theirs in
    // place. Small letters in "mossel" do not count as the mark. A title with a path in it, such
    // as ../Out, is refused, and an existing Taken.lnk is not overwritten.
    const std::pair<const char16_t*, const char*> cases[] = {
        {nullptr, "chinese.lng not found\n"},
        {u"PORTAL=mossel", "PORTAL is {mossel}\n"},
        {u"PORTAL=MOSSEL\nskin_ProgramName=", "Title {} is not a file name\n"},
        {u"PORTAL=MOSSEL\nskin_ProgramName=../Out", "Title {../Out} is not a file name\n"},
        {u"PORTAL=MOSSEL\nskin_ProgramName=Taken",
         "Move failed from {%programs%/Quillbook.lnk} to {%programs%/Taken.lnk}\n"},
    };
    test::enable_log();
    test::write_file(programs / "Quillbook.lnk", "ours");
    test::write_file(programs / "Taken.lnk", "theirs");
    for (const auto& [language, reason] : cases) {
        if (language) ship_language(language);
        install();
        // The log holds other lines besides the reason, so a part of it is compared.
        EXPECT_THAT(installers_log(), HasSubstr(reason));
        EXPECT_EQ(test::read_file(programs / "Quillbook.lnk"), "ours") << reason;
    }
    EXPECT_EQ(test::read_file(programs / "Taken.lnk"), "theirs");
}

TEST_F(SetupLibrary, SettingsThatOnlyTheProgramReadsCannotEndTheInstaller) {
    ship_language(u"PORTAL=MOSSEL\nskin_ProgramName=Partner\n");
    test::write_file(programs / "Quillbook.lnk", "ours");
    // Both values would end the program itself. Here the hooks must still return 0 and find the
    // link in Programs, even for the unknown device.
    for (const Environment& environment :
         {Environment{{"QUILLBOOK_SCREEN", "tiny"}}, Environment{{"QUILLBOOK_DEVICE", "tablet"}}}) {
        SCOPED_TRACE(environment[0].first);
        install(kFolder, environment);
        EXPECT_EQ(launcher(), uR"("\Program Files\Quillbook\Quillbook.exe")");
        EXPECT_EQ(test::read_file(programs / "Partner.lnk"), "ours");

        // Also puts the link back for the second round, since it is written just once, before the
        // loop.
        uninstall(environment);
        EXPECT_EQ(launcher(), u":MSPOUTLOOK contacts");
        EXPECT_EQ(test::read_file(programs / "Quillbook.lnk"), "ours");
    }
}

TEST_F(SetupLibrary, AHomeThatCannotBeMadeLeavesEverythingAloneButTheInstallerGoesOn) {
    test::write_file(programs / "Quillbook.lnk", "ours");
    // /dev/null is no folder, so nothing can be made below it. The variable is set in the child
    // alone; the checks afterwards look at the scratch home, which must be untouched.
    const Environment no_home{{"QUILLBOOK_HOME", "/dev/null/device"}};
    install(kFolder, no_home);
    uninstall(no_home);
    EXPECT_EQ(launcher(), std::nullopt);
    EXPECT_EQ(test::read_file(programs / "Quillbook.lnk"), "ours");
}

// A missing key differs from an empty title: the empty one is refused, as tested above, whereas
// here the key's own name serves as the title and the link is renamed to it.
TEST_F(SetupLibrary, APartnerWithoutATitleGetsTheKeyAsItsName) {
    ship_language(u"PORTAL=MOSSEL\n");
    test::write_file(programs / "Quillbook.lnk", "ours");
    install();
    EXPECT_EQ(test::read_file(programs / "skin_ProgramName.lnk"), "ours");
}

TEST_F(SetupLibrary, LogsTheMarkAndBothPathsOfTheRename) {
    ship_language(u"PORTAL=MOSSEL\nskin_ProgramName=Partner\n");
    test::write_file(programs / "Quillbook.lnk", "ours");
    test::enable_log();
    install();
    // The whole log is compared, so an added line or a changed order fails. The paths are the
    // device's, not the host's.
    EXPECT_EQ(installers_log(),
              "PORTAL is {MOSSEL}\n"
              "static_capability_is_smartphone=PocketPC\n"
              "isrc={\\Windows\\Start Menu\\Programs\\Quillbook.lnk} "
              "idst={\\Windows\\Start Menu\\Programs\\Partner.lnk}\n");
}

TEST_F(SetupLibrary, WritesNothingWithoutAFolder) {
    test::enable_log();
    install(nullptr);
    EXPECT_EQ(launcher(), std::nullopt);
    // Both hooks are given the null folder, yet the message stands in the log once.
    EXPECT_EQ(installers_log(), "Dir is NULL\n");
}

} // namespace
} // namespace kivrel
