#include "platform/system/registry.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <functional>

#include "platform/system/descriptor.h"
#include "support/child_process.h"
#include "support/scratch_home.h"

namespace kivrel::platform {
namespace {

/// Run once, just before QSettings next looks up the registry file by name. It does that after reading the file, and
/// takes the size and time that it finds for those of what it read.
std::function<void()> before_next_look;
std::atomic<bool> look_awaited = false;

} // namespace
} // namespace kivrel::platform

/// The C library's, which QSettings calls through this in these tests.
extern "C" __attribute__((visibility("default"))) int statx(int folder, const char* path, int flags, unsigned int mask,
                                                            struct statx* status) noexcept {
    using Statx = int (*)(int, const char*, int, unsigned int, struct statx*);
    static const auto next = reinterpret_cast<Statx>(::dlsym(RTLD_NEXT, "statx"));
    if (std::string_view(path).ends_with("/registry.ini") && kivrel::platform::look_awaited.exchange(false)) {
        kivrel::platform::before_next_look();
    }
    return next(folder, path, flags, mask, status);
}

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

/// Does what another process's store does, while it holds the lock: puts a new file in place, a millisecond newer.
/// False, having done nothing, when `wait` is LOCK_NB and the lock is held.
bool write_as_another_process(const std::filesystem::path& file, std::string_view bytes, int wait = 0) {
    const Descriptor home(::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (::flock(home.get(), LOCK_EX | wait) != 0) return false;
    const std::filesystem::path replacement = file.string() + ".new";
    test::write_file(replacement, bytes);
    std::filesystem::last_write_time(replacement,
                                     std::filesystem::last_write_time(file) + std::chrono::milliseconds(1));
    std::filesystem::rename(replacement, file);
    return true;
}

TEST_F(RegistryFile, AWriteWhileItIsReadIsNeitherMissedNorUndone) {
    // Of one size, so that only the time tells them apart.
    test::write_file(file, "[HKEY_CURRENT_USER]\nSoftware\\Brenmar\\Theirs=dword:100\n");
    const std::string_view newer = "[HKEY_CURRENT_USER]\nSoftware\\Brenmar\\Theirs=dword:101\n";
    bool came_between = false; // or it waited for the reader, and writes after
    before_next_look = [&] { came_between = write_as_another_process(file, newer, LOCK_NB); };
    look_awaited = true;
    EXPECT_EQ(read_registry(kKey, u"Theirs"), RegistryValue(100U));
    ASSERT_FALSE(look_awaited.exchange(false)) << "QSettings no longer looks the file up after reading it";
    if (!came_between) {
        ASSERT_TRUE(write_as_another_process(file, newer));
    }

    EXPECT_EQ(read_registry(kKey, u"Theirs"), RegistryValue(101U));
    EXPECT_TRUE(write_registry(kKey, u"Ours", 1U));
    EXPECT_THAT(test::read_file(file), testing::HasSubstr("Theirs=dword:101"));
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
