#include "platform/system/registry.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/child_process.h"
#include "support/scratch_home.h"

namespace kivrel::platform {
namespace {

constexpr std::u16string_view kKey = uR"(HKEY_CURRENT_USER\Software\Brenmar)";

struct RegistryFile : testing::Test {
    test::ScratchHome home;
    const std::filesystem::path file = home.home() / "registry.ini";
};

TEST_F(RegistryFile, IsReadAsAPersonWritesIt) {
    EXPECT_EQ(read_registry(kKey, u"Log"), std::nullopt);
    test::write_file(file,
                     "[HKEY_CURRENT_USER]\n"
                     "Software\\Brenmar\\Log=dword:1\n"
                     "software\\brenmar\\skin=sz:dark,blue\n"
                     "Software\\Brenmar\\Odd=dword:many\n");
    EXPECT_EQ(read_registry(kKey, u"Log"), RegistryValue(1U));
    EXPECT_EQ(read_registry(kKey, u"Skin"), RegistryValue(u"dark,blue"));
    EXPECT_EQ(read_registry(kKey, u"Odd"), std::nullopt);

    EXPECT_TRUE(write_registry(kKey, u"Skin", u"light"));
    EXPECT_THAT(test::read_file(file), testing::HasSubstr("software\\brenmar\\skin=sz:light\n"));
}

TEST_F(RegistryFile, KeepsAnyText) {
    for (const std::u16string text : {u"", u" \"q\", \\n; тёмный \n[x]", u"dword:1"}) {
        EXPECT_TRUE(write_registry(kKey, u"", text));
        EXPECT_EQ(read_registry(kKey, u""), RegistryValue(text));
    }
}

TEST_F(RegistryFile, DamagedGivesNothingAndIsNotOverwritten) {
    const std::string damaged = "[HKEY_CURRENT_USER]\nSoftware\\Brenmar\\Log=dword:1\n\x01\xFFgarbage\n[unclosed\n";
    test::write_file(file, damaged);
    EXPECT_EQ(read_registry(kKey, u"Log"), std::nullopt);
    EXPECT_FALSE(write_registry(kKey, u"Log", 0U));
    EXPECT_EQ(test::read_file(file), damaged);
}

TEST_F(RegistryFile, ThatIsNoPlainFileGivesNothingAndFailsTheWrite) {
    const auto make_directory = [](const std::filesystem::path& place) { std::filesystem::create_directory(place); };
    const auto make_pipe = [](const std::filesystem::path& place) { ::mkfifo(place.c_str(), 0600); };
    ::alarm(60); // a read that waits for a writer would otherwise hold the test until it times out
    for (const auto& make : {+make_directory, +make_pipe}) {
        std::filesystem::remove_all(file);
        make(file);
        EXPECT_FALSE(write_registry(kKey, u"Log", 1U));
        EXPECT_EQ(read_registry(kKey, u"Log"), std::nullopt);
    }
    ::alarm(0);
}

TEST_F(RegistryFile, TwoWritingProcessesLoseNothing) {
    const auto count_up = [](std::u16string_view name) {
        for (std::uint32_t count = 100; count < 200; ++count) {
            ASSERT_TRUE(write_registry(kKey, name, count));
            ASSERT_EQ(read_registry(kKey, name), RegistryValue(count));
        }
    };
    const test::ChildProcess other([&] { count_up(u"Theirs"); });
    count_up(u"Ours");
    EXPECT_TRUE(other.passed());
    EXPECT_EQ(read_registry(kKey, u"Ours"), RegistryValue(199U));
    EXPECT_EQ(read_registry(kKey, u"Theirs"), RegistryValue(199U));
}

} // namespace
} // namespace kivrel::platform
