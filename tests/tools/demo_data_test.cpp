#include <gmock/gmock.h>

#include "contacts/model/favorites_file.h"
#include "demo_data/demo_home.h"
#include "platform/phone/address_book.h"
#include "platform/phone/call_history.h"
#include "support/scratch_home.h"

namespace kivrel::demo {
namespace {

TEST(DemoData, TheHomeHoldsContactsFavouritesWithPhotosAndCalls) {
    const test::ScratchHome scratch;
    make_demo_home(scratch.root() / "demo");

    platform::AddressBook book;
    EXPECT_EQ(book.load().size(), 200U);
    const std::vector<int> favorites = contacts::read_favorites_file();
    ASSERT_FALSE(favorites.empty());
    EXPECT_TRUE(book.picture(favorites.back()));
    EXPECT_EQ(platform::read_calls_after({}).calls.at(0).direction, platform::CallDirection::Missed);
}

TEST(DemoData, AFolderThatHoldsAnythingIsLeftAlone) {
    const test::ScratchHome scratch;
    test::write_file(scratch.root() / "mine/letter.txt", "precious");
    EXPECT_THROW(make_demo_home(scratch.root() / "mine"), std::runtime_error);
    EXPECT_FALSE(std::filesystem::exists(scratch.root() / "mine/contacts"));
}

} // namespace
} // namespace kivrel::demo
