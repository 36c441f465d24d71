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
    EXPECT_EQ(expand_path(u"%app_path%/a//%app_name%"), uR"(\Program Files\Quillbook\a\\%app_name%)");
    EXPECT_EQ(expand_path(u"%app_name%.txt"), u"Quillbook.exe.txt");
    EXPECT_EQ(expand_path(u"%APP_PATH%/"), uR"(%APP_PATH%\)");
    EXPECT_TRUE(same_path(u"%app_path%/", u"/program files/QUILLBOOK"));
}

TEST(Paths, AreTakenApartAtEitherSlash) {
    EXPECT_EQ(directory_part(uR"(a\b/c.txt)"), uR"(a\b/)");
    EXPECT_EQ(parent_directory(u"a/b/"), u"a/");
    EXPECT_EQ(base_name(uR"(a.b\c.d.lng)"), u"c.d");
    EXPECT_EQ(strip_extension(uR"(a.b\c)"), uR"(a.b\c)");
    EXPECT_EQ(join_path(u"dir/", u"x"), uR"(dir\x)");
    EXPECT_EQ(join_path(u"", u"x"), u"x");
}

struct Collector : DirectoryVisitor {
    bool on_file(const std::u16string& path) override {
        seen.push_back(path);
        return go_on;
    }
    bool on_directory(const std::u16string& path) override { return on_file(path + u"/"); }

    bool go_on = true;
    std::vector<std::u16string> seen;
};

TEST(DirectoryWalk, ReportsFilesThenDirectoriesUntilToldToStop) {
    const test::ScratchHome home;
    for (const char* name : {"b.lng", "c.LNG", "c_lng", "a.lng/inner.lng"}) {
        test::write_file(home.program_folder() / name, "");
    }
    Collector all, first;
    first.go_on = false;
    walk_directory(all, u"%app_path%", u"*.lng", u"*");
    walk_directory(first, u"%app_path%", u"*.lng", u"*");
    EXPECT_THAT(all.seen,
                testing::ElementsAre(uR"(%app_path%\b.lng)", uR"(%app_path%\c.LNG)", uR"(%app_path%\a.lng/)"));
    EXPECT_THAT(first.seen, testing::SizeIs(1));
}

TEST(FileInfo, FindsFoldersAndWildcardsAndNeverMovesOverAFile) {
    const test::ScratchHome home;
    test::write_file(home.home() / "Temp/one", "1");
    test::write_file(home.home() / "Temp/two", "22");
    EXPECT_TRUE(FileInfo(u"/Temp/").is_directory());
    EXPECT_EQ(FileInfo(u"/Temp/t?o").size(), 2);
    EXPECT_EQ(FileInfo(u"/Temp/none").last_error(), std::errc::no_such_file_or_directory);

    FileInfo one(u"/Temp/one");
    EXPECT_FALSE(one.move_to(u"/Temp/TWO"));
    EXPECT_EQ(one.last_error(), std::errc::file_exists);
}

TEST(InstalledFile, NeedsBothTheRegistryValueAndTheFile) {
    const test::ScratchHome home;
    const auto* key = uR"(HKEY_LOCAL_MACHINE\Software\Apps\Some Chat)";
    test::write_file(home.home() / "Chat/chat.exe", "");
    ASSERT_TRUE(reg_set_dword(key, u"InstallDir", -1));
    EXPECT_EQ(find_installed_file(u"Some Chat", u"chat.exe"), std::nullopt);
    EXPECT_EQ(reg_get_dword(key, u"InstallDir"), -1);

    ASSERT_TRUE(reg_set_string(key, u"InstallDir", uR"(\Chat)"));
    EXPECT_EQ(find_installed_file(u"Some Chat", u"chat.exe"), uR"(\Chat\chat.exe)");
    EXPECT_EQ(find_installed_file(u"Some Chat", u"other.exe"), std::nullopt);
    EXPECT_FALSE(reg_set_dword(uR"(HKEY_CURRENT_CONFIG\Software)", u"InstallDir", 1));
}

} // namespace
} // namespace kivrel
