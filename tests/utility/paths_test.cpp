/*
 * Checks paths from their text form down to the disk: macros, splitting and joining, the directory
 * walk, file queries, the search for an installed program, and the log lines of system queries.
 * The tests on disk first make a ScratchHome and put files into it by host path, then reach the
 * same files by the program's own paths.
 */
#include "utility/paths.h"

#include <gmock/gmock.h>

#include "support/scratch_home.h"
#include "utility/directory_walk.h"
#include "utility/file_info.h"
#include "utility/registry.h"
#include "utility/system_queries.h"

namespace kivrel {
namespace {

TEST(Paths, OnlyAnExactMacroAtTheStartIsExpanded) {
    // The second macro stays because it is not at the start. Slashes turn into backslashes one for
    // one, so a double slash stays double.
    EXPECT_EQ(expand_path(u"%app_path%/a//%app_name%"), uR"(\Program Files\Quillbook\a\\%app_name%)");
    EXPECT_EQ(expand_path(u"%app_name%.txt"), u"Quillbook.exe.txt");
    EXPECT_EQ(expand_path(u"%app_full_name%"), uR"(\Program Files\Quillbook\Quillbook.exe)");
    EXPECT_EQ(expand_path(u"%APP_PATH%/"), uR"(%APP_PATH%\)");
    // The comparison expands the macro and disregards letter case, the kind of slash and a
    // separator at the end.
    EXPECT_TRUE(same_path(u"%app_path%/", u"/program files/QUILLBOOK"));
}

TEST(Paths, AreTakenApartAtEitherSlash) {
    EXPECT_EQ(directory_part(uR"(a\b/c.txt)"), uR"(a\b/)");
    // A slash at the end belongs to the last component, so the parent of "a/b/" is "a/" and not
    // "a/b/".
    EXPECT_EQ(parent_directory(u"a/b/"), u"a/");
    EXPECT_EQ(strip_trailing_separator(u"a//"), u"a/");
    EXPECT_EQ(base_name(uR"(a.b\c.d.lng)"), u"c.d");
    // The dot belongs to the folder, since a separator follows it, so there is no extension to
    // strip.
    EXPECT_EQ(strip_extension(uR"(a.b\c)"), uR"(a.b\c)");
    EXPECT_EQ(join_path(u"dir/", u"x"), uR"(dir\x)");
    // An empty folder adds no separator, which would turn the relative name into a path from the
    // root.
    EXPECT_EQ(join_path(u"", u"x"), u"x");
}

/// Asks the walk to stop once it has seen `wanted` entries.
struct Collector : DirectoryVisitor {
    explicit Collector(std::size_t wanted) : wanted(wanted) {}

    bool on_file(const std::u16string& path) override {
        seen.push_back(path);
        // The entry just added counts, so with `wanted` at 1 the walk ends after its first report.
        return seen.size() < wanted;
    }
    // The added slash lets the expected list tell directories from files.
    bool on_directory(const std::u16string& path) override { return on_file(path + u"/"); }

    std::size_t wanted;
    std::vector<std::u16string> seen;
};

TEST(DirectoryWalk, ReportsFilesThenDirectoriesUntilToldToStop) {
    const test::ScratchHome home;
    // "c.LNG" shows that the pattern disregards case and "c_lng" that its dot is literal. The
    // inner files must not be reported, since the walk does not descend.
    for (const char* name : {"b.lng", "c.LNG", "c_lng", "a.lng/inner.lng", "d.lng/inner.lng"}) {
        test::write_file(home.program_folder() / name, "");
    }
    const std::vector<std::u16string> everything{uR"(%app_path%\b.lng)", uR"(%app_path%\c.LNG)",
                                                 uR"(%app_path%\a.lng/)", uR"(%app_path%\d.lng/)"};
    // The walk is stopped among the files, at the first directory, and not at all, as there are
    // only four entries.
    for (const std::size_t wanted : {1, 3, 10}) {
        Collector collector(wanted);
        walk_directory(collector, u"%app_path%", u"*.lng", u"*");
        EXPECT_EQ(collector.seen,
                  std::vector(everything.begin(), everything.begin() + std::min(wanted, std::size_t{4})));
    }
}

TEST(FileInfo, FindsFoldersAndWildcardsAndNeverMovesOverAFile) {
    const test::ScratchHome home;
    test::write_file(home.home() / "Temp/one", "1");
    test::write_file(home.home() / "Temp/two", "22");
    EXPECT_TRUE(FileInfo(u"/Temp/").is_directory());
    // The wildcard matches only "two", whose two bytes give the size.
    EXPECT_EQ(FileInfo(u"/Temp/t?o").size(), 2);
    EXPECT_EQ(FileInfo(u"/Temp/none").last_error(), std::errc::no_such_file_or_directory);

    FileInfo one(u"/Temp/one");
    // "TWO" differs from the existing "two" only in case, so the target counts as taken.
    EXPECT_FALSE(one.move_to(u"/Temp/TWO"));
    EXPECT_EQ(one.last_error(), std::errc::file_exists);
}

TEST(InstalledFile, NeedsBothTheRegistryValueAndTheFile) {
    const test::ScratchHome home;
    const auto* key = uR"(HKEY_LOCAL_MACHINE\Software\Apps\Some Chat)";
    test::write_file(home.home() / "Chat/chat.exe", "");
    // The value exists but is a number, so it names no folder. It also shows that -1 survives
    // being stored as a dword.
    ASSERT_TRUE(reg_set_dword(key, u"InstallDir", -1));
    EXPECT_EQ(find_installed_file(u"Some Chat", u"chat.exe"), std::nullopt);
    EXPECT_EQ(reg_get_dword(key, u"InstallDir"), -1);

    test::write_file(home.home() / "chat.exe", ""); // where an empty folder would lead
    ASSERT_TRUE(reg_set_string(key, u"InstallDir", u""));
    EXPECT_EQ(find_installed_file(u"Some Chat", u"chat.exe"), std::nullopt);

    ASSERT_TRUE(reg_set_string(key, u"InstallDir", uR"(\Chat)"));
    EXPECT_EQ(find_installed_file(u"Some Chat", u"chat.exe"), uR"(\Chat\chat.exe)");
    EXPECT_EQ(find_installed_file(u"Some Chat", u"other.exe"), std::nullopt);
    EXPECT_FALSE(reg_set_dword(uR"(HKEY_CURRENT_CONFIG\Software)", u"InstallDir", 1));
}

TEST(SystemQueries, SayInTheLogWhatTheyFoundAndStarted) {
    test::ScratchHome home;
    // Comes before the first query, because lines written while the log is off are lost.
    test::enable_log();
    home.set_variable("QUILLBOOK_DEVICE", "smartphone");
    EXPECT_TRUE(static_capability_is_smartphone());
    home.set_variable("QUILLBOOK_DEVICE", "pocketpc");
    EXPECT_FALSE(static_capability_is_smartphone());

    test::write_file(home.program_folder() / "help.html", "");
    EXPECT_TRUE(execute_file(u"%app_path%/help.html", u""));
    // The started program is handed the host's path, whereas the log line below shows the
    // program's own form of it.
    EXPECT_EQ(home.next_start(), "[" + (home.program_folder() / "help.html").string() + "]");
    EXPECT_EQ(test::read_log(),
              "static_capability_is_smartphone=SmartPhone\n"
              "static_capability_is_smartphone=PocketPC\n"
              "execute_file(\\Program Files\\Quillbook\\help.html} {)\n");
}

} // namespace
} // namespace kivrel
