/*
 * Makes demo homes inside a scratch home and examines them through the same platform calls that
 * read a device's contacts and calls. The tests cover the content, the environment handed to a
 * started program, and the refusal to fill a folder in use. The scratch home restores the
 * environment after each.
 */
#include <gmock/gmock.h>

#include "contacts/model/favorites_file.h"
#include "demo_data/demo_home.h"
#include "platform/phone/address_book.h"
#include "platform/phone/call_history.h"
#include "platform/phone/missed_calls.h"
#include "support/scratch_home.h"
#include "utility/registry.h"

namespace kivrel::demo {
namespace {

TEST(DemoData, TheHomeHoldsContactsFavouritesWithPhotosAndCalls) {
    const test::ScratchHome scratch;
    // No path is passed to the reads below, so they rely on this call to leave the process pointed
    // at the demo home.
    make_demo_home(scratch.root() / "demo");

    platform::AddressBook book;
    EXPECT_EQ(book.load().size(), 200U);
    const std::vector<int> favorites = contacts::read_favorites_file();
    ASSERT_EQ(favorites.size(), 8U);
    EXPECT_TRUE(book.picture(favorites.back()));

    // The newest calls are two that the first favourite made and nobody has seen yet.
    const std::vector<platform::PhoneCall> calls = platform::read_calls_after({}).calls;
    ASSERT_EQ(calls.size(), 13U);
    EXPECT_EQ(calls[0].direction, platform::CallDirection::Missed);
    const std::optional<platform::ContactItem> caller = book.read(favorites.front());
    ASSERT_TRUE(caller);
    EXPECT_THAT(caller->properties,
                testing::Contains(platform::PropertyValue{platform::PropertyId::Mobile, calls[0].number}));
    // The count kept in the registry has to agree with the two missed calls in the history.
    EXPECT_EQ(reg_get_dword(platform::kPhoneStateKey, platform::kMissedCallCount), 2);
}

TEST(DemoData, ItsEnvironmentKeepsADeletedContactInTheHomeAndFindsTheDesktopsPrograms) {
    test::ScratchHome scratch;
    // The data folder in force before the demo must lead the search list, ahead of the folders
    // that were already there.
    const std::string desktop_programs = (scratch.root() / "data").string() + ":/opt/share";
    // Must be set before `demo_environment` runs, or the old list could not appear in its result.
    scratch.set_variable("XDG_DATA_DIRS", "/opt/share");
    const std::filesystem::path demo = scratch.root() / "demo";
    make_demo_home(demo);
    for (const std::string& setting : demo_environment(demo)) {
        // Splits at the first '=' only, so a value may contain more of them.
        const std::size_t equals = setting.find('=');
        scratch.set_variable(setting.substr(0, equals), setting.substr(equals + 1));
    }
    EXPECT_STREQ(std::getenv("XDG_DATA_DIRS"), desktop_programs.c_str());

    platform::AddressBook book;
    const std::vector<platform::ContactItem> contacts = book.load();
    ASSERT_EQ(contacts.size(), 200U);
    ASSERT_TRUE(book.remove(contacts.front().id));
    // The deleted contact must land in the demo's own trash, and the next check shows that the
    // surrounding data folder got none.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(demo / "desktop/Trash/files"), {}), 1);
    EXPECT_FALSE(std::filesystem::exists(scratch.root() / "data/Trash"));
}

TEST(DemoData, AFolderThatHoldsAnythingIsLeftAlone) {
    const test::ScratchHome scratch;
    test::write_file(scratch.root() / "mine/letter.txt", "precious");
    EXPECT_THROW(make_demo_home(scratch.root() / "mine"), std::runtime_error);
    // The refusal has to come before any contacts are written.
    EXPECT_FALSE(std::filesystem::exists(scratch.root() / "mine/contacts"));
}

} // namespace
} // namespace kivrel::demo
