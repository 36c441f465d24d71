/*
 * Opens, lists and replaces files in a scratch home, most of them named by the phone's own paths.
 * The first tests follow a device path to its place on the host: through letter case, through the
 * program folder laid over the installed data, and up to the border of the home. The later ones
 * check that an appender shuts out other writers and that replace_file either puts the whole new
 * contents in place or leaves the old file as it was.
 */
#include "platform/system/files.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "platform/system/device_path.h"
#include "platform/system/settings.h"
#include "support/child_process.h"
#include "support/scratch_home.h"

namespace kivrel::platform {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::Field;

// Size and read are called even when the file did not open; the check at the end is what tells
// such a file from an empty one.
std::string contents(std::u16string_view device_path) {
    DeviceFile file(device_path, OpenMode::Read);
    std::string bytes(file.size(), '\0');
    file.read(bytes.data(), bytes.size());
    return file.is_open() ? bytes : "(closed)";
}

struct Files : testing::Test {
    test::ScratchHome home;
};

// The two notes differ in case alone, so the exact spelling has to win over a match that ignores
// case. New.txt does not exist yet and keeps the case asked for, while its folder comes back as
// Temp.
TEST_F(Files, ANameIsFoundInAnyLetterCaseButAsWrittenFirst) {
    test::write_file(home.home() / "Папка/note.txt", "lower");
    test::write_file(home.home() / "Папка/NOTE.txt", "upper");
    EXPECT_EQ(contents(uR"(\пАПКА\note.txt)"), "lower");
    EXPECT_EQ(contents(uR"(\пАПКА\NOTE.txt)"), "upper");
    EXPECT_EQ(place_on_host(uR"(\TEMP\New.txt)"), home.home() / "Temp/New.txt");
}

TEST_F(Files, TheProgramFolderIsTheHomeOverTheInstalledData) {
    const fs::path installed = settings().installed_data;
    test::write_file(installed / "a.lng", "installed");
    test::write_file(installed / "b.lng", "installed");
    test::write_file(home.program_folder() / "c.lng", "own");
    // The temporary is destroyed at the end of the statement, which closes the file before it is
    // read below. The write lands in the home, and B.LNG then hides the installed b.lng, which
    // stays unchanged.
    DeviceFile(uR"(\Program Files\Quillbook\B.LNG)", OpenMode::Create).write("own", 3);

    EXPECT_EQ(contents(uR"(\program files\quillbook\a.lng)"), "installed");
    EXPECT_EQ(contents(uR"(\Program Files\Quillbook\b.lng)"), "own");
    EXPECT_EQ(test::read_file(installed / "b.lng"), "installed");
    const auto named = [](const char16_t* name) { return Field(&FolderEntry::name, name); };
    // Both layers appear as one list, with B.LNG once. The order ignores case; by code units B.LNG
    // would come first.
    EXPECT_THAT(list_folder(uR"(\Program Files\Quillbook)", u"*.lng"),
                ElementsAre(named(u"a.lng"), named(u"B.LNG"), named(u"c.lng")));
}

TEST_F(Files, NoPathLeavesTheHomeButToAFileThatWasPicked) {
    const fs::path secret = home.root() / "secret";
    test::write_file(secret, "outside");
    for (const auto* path : {uR"(\..\secret)", u"../secret", uR"(\Temp\..\..\secret)", uR"(\Host\..\..\secret)"}) {
        EXPECT_EQ(contents(path), "(closed)");
        EXPECT_FALSE(DeviceFile(path, OpenMode::Create).is_open());
    }
    // Naming a host file under \Host is not enough to open it; admit_host_file has to hand out the
    // path.
    EXPECT_EQ(contents(uR"(\Host)" + secret.u16string()), "(closed)");

    const std::u16string picked = admit_host_file(secret);
    // Create is tried before the read, so finding "outside" afterwards also shows that the refused
    // attempt did not empty the file.
    EXPECT_FALSE(DeviceFile(picked, OpenMode::Create).is_open());
    EXPECT_EQ(contents(picked), "outside");
}

TEST_F(Files, AnAppenderStartsAtTheEndAndKeepsOtherWritersOut) {
    test::write_file(home.home() / "file", "0123456789");
    DeviceFile file(u"file", OpenMode::Append);
    EXPECT_EQ(file.tell(), 10);
    file.write("!", 1);
    // The appender is still open here. It refuses a second writer but lets a reader in, and that
    // reader already sees the "!".
    EXPECT_FALSE(DeviceFile(u"file", OpenMode::Create).is_open());
    EXPECT_EQ(contents(u"file"), "0123456789!");
}

TEST_F(Files, ReplacingKeepsPermissionsAndLinks) {
    const fs::path file = home.root() / "real/card";
    const fs::path link = home.root() / "link";
    test::write_file(file, "old");
    fs::permissions(file, fs::perms(0640));
    fs::create_symlink(file, link);

    // The new contents must go to the file that the link leads to. Renaming a new file onto the
    // link's own path would turn the link into a plain file and leave real/card old.
    EXPECT_TRUE(replace_file(link, "new"));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(test::read_file(file), "new");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms(0640));
}

TEST_F(Files, AReplacementThatIsNoLongerWantedLeavesTheOldFileAndNothingElse) {
    const fs::path file = home.root() / "folder/card";
    test::write_file(file, "old");
    EXPECT_FALSE(replace_file(file, "new", [] { return false; }));
    EXPECT_EQ(test::read_file(file), "old");
    // One entry means that no temporary file stays behind beside the card.
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), {}), 1);
}

TEST_F(Files, ReplacingOnAFullDiskLeavesTheOldFileAndNothingElse) {
    const fs::path file = home.root() / "full/card";
    test::write_file(file, "old");
    // The limit holds for the whole process and its hard value cannot be raised again without
    // privilege, so it is set in a child.
    const test::ChildProcess with_little_room([&] {
        // By default this signal kills a process that writes past its limit. Ignored, it lets the
        // write fail with an error, as on a full disk: the 21 bytes do not fit into 8.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{8, 8};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        EXPECT_FALSE(replace_file(file, "more than eight bytes"));
    });
    EXPECT_TRUE(with_little_room.passed());
    EXPECT_EQ(test::read_file(file), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), {}), 1);
}

} // namespace
} // namespace kivrel::platform
