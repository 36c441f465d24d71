/*
 * Keeps the document's favourites, their file and the hints sent about them in step. Changes come
 * from both sides: through the document, after which the file is read back, or through bytes
 * written to the file or to a card, which the document takes in after a restart or a delivery.
 * Order matters in both places: the list follows the sorting at the time of the last sort, and the
 * file follows the list.
 */
#include "contacts/model/document_fixture.h"
#include "contacts/model/favorites_file.h"
#include "support/phone_data.h"
#include "support/wait.h"

namespace kivrel::contacts {
namespace {

using enum DocumentChange;
using testing::ElementsAre;
using testing::IsEmpty;

class FavoritesTest : public DocumentFixture {
protected:
    std::filesystem::path file() const { return home_.program_folder() / "favorites.dat"; }
    std::vector<int> favorites() { return oids(document().favorites()); }
};

TEST_F(FavoritesTest, TheFileIsReplacedWholeInItsFormat) {
    write_favorites_file(std::array{7});
    // The second name keeps the first file reachable. A writer that puts a new file in place
    // leaves it at f0=7, while one that writes over the old bytes would change what both names
    // show.
    const std::filesystem::path former = home_.root() / "former";
    create_hard_link(file(), former);

    write_favorites_file(std::array{123, -45});
    EXPECT_EQ(test::read_file(file()), test::utf16_file(u"count=2\nf0=123\nf1=-45\n"));
    EXPECT_EQ(test::read_file(former), test::utf16_file(u"count=1\nf0=7\n")) << "it was rewritten in place";
}

TEST_F(FavoritesTest, WhatMakesNoSenseInTheFileIsSkipped) {
    // The count bounds the indexes: with count=3, f2 is taken, f3 is not, and the gap at f1 is
    // passed over. Entries come out by index and not by line, so f9=2 precedes f10=1. A missing,
    // negative or unreadable count leaves nothing, and "5 more" still yields its leading 5.
    const std::pair<std::string_view, std::vector<int>> cases[] = {
        {"count=3\nf0=10\nf2=12\nf3=13\n", {10, 12}},
        {"count=2000000000\nf10=1\nf9=2\n", {2, 1}},
        {"count=9\nf0=none\nf01=1\nf-1=2\ng1=3\nf=4\nf5=5 more\n", {5}},
        {"count=-1\nf0=10\n", {}},
        {"count=many\nf0=10\n", {}},
        {"f0=10\n", {}},
    };
    for (const auto& [text, expected] : cases) {
        test::write_file(file(), text);
        EXPECT_EQ(read_favorites_file(), expected) << text;
    }
}

TEST_F(FavoritesTest, OnlyRealChangesAreToldAndSaved) {
    const int bob = add(person(u"Bob"));
    const int anna = add(person(u"Anna"));
    // Neither call changes anything, as Bob has no star and no contact has the id 4711, so not
    // even an empty file may appear.
    document().remove_favorite(bob);
    document().add_favorite(4711);
    EXPECT_FALSE(exists(file()));

    // The second add of Bob is no change and sends no hint. Anna sorts before Bob and goes in at
    // 0, which moves him to 1, the index that his removal reports.
    for (const int oid : {bob, anna, bob}) document().add_favorite(oid);
    EXPECT_THAT(read_favorites_file(), ElementsAre(anna, bob));
    document().remove_favorite(bob);
    EXPECT_EQ(hints(), (Hints{{FavoriteAdd, 0, bob}, {FavoriteAdd, 0, anna}, {FavoriteRemove, 1, bob}}));

    restart();
    EXPECT_THAT(favorites(), ElementsAre(anna));
    EXPECT_TRUE(document().delete_contact(anna));
    deliver();
    EXPECT_THAT(read_favorites_file(), IsEmpty());
}

TEST_F(FavoritesTest, ARenamedFavouriteKeepsItsPlaceUntilTheNextSortAndIsNeverListedTwice) {
    const int anna = add(person(u"Anna"));
    const int bob = add(person(u"Bob"));
    write_favorites_file(std::array{bob, anna, bob});
    restart();

    EXPECT_TRUE(store().update_names({anna, u"Zoe"}));
    deliver();
    EXPECT_THAT(favorites(), ElementsAre(anna, bob));
    // Setting the order that is already in force still sorts again, and only then does Zoe move
    // behind Bob.
    document().set_sorting(document().sorting());
    EXPECT_THAT(favorites(), ElementsAre(bob, anna));
}

TEST_F(FavoritesTest, AFavouriteOutlivesARunWithoutItsCard) {
    const std::filesystem::path card = home_.contacts() / "anna.vcf";
    const std::string bytes = test::vcard("anna", "FN:Anna\r\n");
    test::write_file(card, bytes);
    restart();
    const int anna = document().sorted().at(0)->record.oid;
    document().add_favorite(anna);

    test::write_file(card, "damaged");
    restart();
    const int bob = add(person(u"Bob"));
    document().add_favorite(bob);
    EXPECT_THAT(favorites(), ElementsAre(bob));
    // The id without a readable card is not listed but is still written, behind those that are
    // shown; without it the star could not come back with the card.
    EXPECT_THAT(read_favorites_file(), ElementsAre(bob, anna));

    test::write_file(card, bytes);
    EXPECT_TRUE(test::eventually([&] {
        return testing::Value(deliver(), testing::Contains(DocumentHint{FavoriteAdd, 0, anna}));
    }));
    EXPECT_THAT(favorites(), ElementsAre(anna, bob));
}

TEST_F(FavoritesTest, FavouritesOutliveTheirFolderBeingAway) {
    const int anna = add(person(u"Anna"));
    document().add_favorite(anna);
    rename(home_.contacts(), home_.root() / "away");
    EXPECT_TRUE(test::eventually([&] {
        clock_.advance(platform::AddressBook::kRewriteGrace); // it stays away for longer than a rewrite takes
        deliver();
        return favorites().empty();
    }));

    rename(home_.root() / "away", home_.contacts());
    restart();
    EXPECT_THAT(favorites(), ElementsAre(anna));
}

} // namespace
} // namespace kivrel::contacts
