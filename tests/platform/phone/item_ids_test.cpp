/*
 * These tests check which contact keeps its id when card files are changed, moved or removed
 * between two runs of the address book. A test puts files into the folder, calls restart() to get
 * the ids by contact name, alters the folder and compares the next restart() with the first. What
 * carries over from run to run is the folder and the id file, so order matters: a state that
 * should be remembered needs a restart() before the next change. The last test drives ItemIds
 * directly.
 */
#include "platform/phone/book/item_ids.h"

#include "platform/phone/address_book_fixture.h"

namespace kivrel::platform {
namespace {

namespace fs = std::filesystem;

class ItemIdTest : public test::AddressBookFixture {
protected:
    struct Succession {
        std::string_view first;
        std::string_view file;
        std::string_view second;
    };

    /// Whether a card that takes the place of a.vcf between two runs gets its id.
    bool inherits_id(const Succession& cards) {
        // Without this, ids remembered from the previous pair of cards could decide the outcome of
        // this one.
        fs::remove(id_file());
        put("a.vcf", cards.first);
        // The first entry is enough because a.vcf is the only card in the folder, so a test that
        // calls this must not put other cards there.
        const ItemId id = restart().begin()->second;
        fs::remove(file("a.vcf"));
        put(cards.file, cards.second);
        const bool inherits = restart().begin()->second == id;
        fs::remove(file(cards.file));
        return inherits;
    }

    fs::path id_file() const { return home.home() / "contact-ids.dat"; }
};

// The third pair keeps file and name while the number changes; the last one gains a UID and moves,
// but name and number still match.
TEST_F(ItemIdTest, AnIdStaysWithItsContact) {
    const std::vector<Succession> successions{
        {"UID:1\nFN:Ann\n", "b.vcf", "UID:1\nFN:Somebody\nTEL:2\n"},
        {"FN:Ann\n", "b.vcf", "FN:Ann\nNOTE:renamed\n"},
        {"FN:Ann\nTEL:1\n", "a.vcf", "FN:Ann\nTEL:2\n"},
        {"FN:Ann\nTEL:1\n", "a.vcf", "N:Lee;Annie\nTEL:1\n"},
        {"N:Lee;Ann\n", "a.vcf", "N:Ray;Ann\nTEL:1\n"},
        {"FN:Ann\nTEL:1\n", "b.vcf", "UID:given by a server\nFN:Ann\nTEL:1\nEMAIL:a\n"},
    };
    for (const Succession& cards : successions) EXPECT_TRUE(inherits_id(cards)) << cards.second;
}

// A shared surname is too little, even in the same file and with the same home number. In the last
// pair the name matches, but file and number both differ.
TEST_F(ItemIdTest, AnIdNeverPassesToAnotherContact) {
    const std::vector<Succession> successions{
        {"UID:1\nFN:Ann\n", "a.vcf", "UID:2\nFN:Ann\n"},
        {"UID:1\nFN:Ann\n", "a.vcf", "FN:Bob\n"},
        {"FN:Ann\n", "a.vcf", "FN:Bob\n"},
        {"N:Lee;Ann\nTEL:1\n", "a.vcf", "N:Lee;Bob\nTEL:2\n"},
        {"N:Lee;Ann\n", "a.vcf", "N:Lee;Bob\nTEL:2\n"},
        {"N:Lee;Ann\nTEL;HOME:1\nTEL:2\n", "a.vcf", "N:Lee;Bob\nTEL;HOME:1\nTEL:3\n"},
        {"FN:Ann\nTEL:1\n", "b.vcf", "FN:Ann\nTEL:2\n"},
    };
    for (const Succession& cards : successions) EXPECT_FALSE(inherits_id(cards)) << cards.second;
}

TEST_F(ItemIdTest, CardsThatShareAUidAreToldApart) {
    put("m.vcf", "UID:1\nFN:Ann\n");
    const ItemId ann = restart()["Ann"];
    put("a.vcf", "UID:1\nFN:Bob\n");
    const auto both = restart();
    EXPECT_EQ(both.at("Ann"), ann);
    EXPECT_NE(both.at("Bob"), ann);

    // The two cards swap files, so equal maps show that the ids follow the names and not the
    // files.
    put("a.vcf", "UID:1\nFN:Ann\n");
    put("m.vcf", "UID:1\nFN:Bob\n");
    EXPECT_EQ(restart(), both);

    put("a.vcf", "UID:1\nFN:Cy\n");
    EXPECT_THAT(restart()["Cy"], testing::Not(testing::AnyOf(ann, both.at("Bob"))));
}

TEST_F(ItemIdTest, ASyncConflictsCopyDoesNotTakeTheId) {
    put("a.vcf", "UID:1\nFN:Ann\nTEL:1\n");
    const ItemId ann = restart()["Ann"];
    fs::rename(file("a.vcf"), file("a.conflict.vcf"));
    put("a.vcf", "UID:1\nFN:Ann\nTEL:1\nEMAIL:a\n");
    // This run sees both files at once: the copy has the old bytes, while a.vcf has the old name
    // with new content.
    restart();
    fs::remove(file("a.conflict.vcf"));
    EXPECT_EQ(restart()["Ann"], ann);
}

TEST_F(ItemIdTest, ADeletedDuplicateDoesNotLendItsIdToTheOneThatWasKept) {
    for (const std::string_view deleted : {"a.vcf", "b.vcf"}) {
        fs::remove(id_file());
        put("a.vcf", "FN:Ann\nTEL:1\n");
        put("b.vcf", "FN:Ann\nTEL:1\n");
        restart();
        fs::remove(file(deleted));
        const ItemId kept = restart()["Ann"];
        // Under a new file name the kept card looks just like its deleted twin, so only what the
        // previous run remembered can tell them apart.
        fs::rename(file(deleted == "a.vcf" ? "b.vcf" : "a.vcf"), file("moved.vcf"));
        EXPECT_EQ(restart()["Ann"], kept);
        fs::remove(file("moved.vcf"));
    }
}

TEST_F(ItemIdTest, AnIdOutlastsOurOwnEditsAndAnAbsence) {
    put("a.vcf", "FN:Ann\n");
    const ItemId id = restart()["Ann"];
    EXPECT_TRUE(book->update(id, test::Values{{PropertyId::FirstName, u"Zoe"}}));
    EXPECT_EQ(restart()["Zoe"], id);
    // The new extension hides the card from the book; it later returns under a third file name.
    fs::rename(file("a.vcf"), file("a.away"));
    EXPECT_TRUE(restart().empty());
    fs::rename(file("a.away"), file("z.vcf"));
    EXPECT_EQ(restart()["Zoe"], id);
}

TEST_F(ItemIdTest, ALostOrDamagedIdFileCostsNoId) {
    put("a.vcf", "UID:1\nFN:Ann\n");
    put("b.vcf", "FN:Bob\n");
    const auto ids = restart();
    std::string flipped = test::read_file(id_file());
    flipped[flipped.size() - sizeof(IdRecord::id)] ^= 1;
    // One flipped bit, a file cut to 30 bytes and an empty file must each give the same ids as
    // before.
    for (const std::string& damaged : {flipped, flipped.substr(0, 30), std::string()}) {
        test::write_file(id_file(), damaged);
        EXPECT_EQ(restart(), ids);
    }
}

TEST(ItemIds, ContactsWhoseIdsCollideNeverGetEachOthers) {
    constexpr std::uint64_t kPeriod = std::numeric_limits<ItemId>::max();
    // The two uids differ by exactly kPeriod, so they are equal modulo the largest ItemId.
    const std::array cards{Identity{.uid = 7, .file = 1}, Identity{.uid = 7 + kPeriod, .file = 2}};
    ItemIds ids;
    const ItemId first = ids.claim({&cards[0], 1}).front();
    ids.release(first);
    const ItemId second = ids.claim({&cards[1], 1}).front();
    EXPECT_NE(first, second);

    // A fresh ItemIds remembers nothing, yet neither card may get the id that the other one had.
    const std::vector<ItemId> after_loss = ItemIds().claim(cards);
    EXPECT_THAT(after_loss, testing::ElementsAre(testing::Ne(second), testing::Ne(first)));
    EXPECT_NE(after_loss[0], after_loss[1]);
}

} // namespace
} // namespace kivrel::platform
