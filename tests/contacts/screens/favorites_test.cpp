/*
 * Marks contacts as favourites on their cards and checks the rows of the favourites tab. The tests
 * go back and forth between card and tab, as the favorite button works as a switch: a second tap
 * takes the contact off again. They also check that the tab follows the sort order and ignores the
 * contacts tab's filter.
 */
#include "scenario.h"

namespace kivrel::test {
namespace {

using testing::StartsWith;
using Favourites = Scenario;

TEST_F(Favourites, ComeAndGoInTheirPlaceAndFollowTheSortOrder) {
    start();
    tap("Berg Anna", "favorite", "Back", "Nowak Łukasz", "favorite", "Back", "Favourites");
    EXPECT_THAT(texts(), StartsWith("|Berg Anna|Northwind|Nowak Łukasz|Contacts|"));
    // Chen Mei is marked last but is listed between the other two, so the order is that of the
    // names and not of the marking.
    tap("Contacts", "Chen Mei", "favorite", "Back", "Favourites");
    EXPECT_THAT(texts(), StartsWith("|Berg Anna|Northwind|Chen Mei|Atelier 9|Nowak Łukasz|Contacts|"));

    tap("Menu", "Sort", "By company");
    EXPECT_THAT(texts(), StartsWith("|Atelier 9|Mei Chen|Northwind|Anna Berg|Łukasz Nowak|Contacts|"));
    tap("Northwind", "favorite", "Back");
    EXPECT_THAT(texts(), StartsWith("|Atelier 9|Mei Chen|Łukasz Nowak|Contacts|"));

    // Acme would sort before Atelier 9, yet the changed row stays last.
    put_card("lukasz", "N:Nowak;Lukas;;;\r\nORG:Acme\r\n");
    ASSERT_TRUE(comes("|Atelier 9|Mei Chen|Acme|Lukas Nowak|Contacts|")); // in its place until the order is applied
}

TEST_F(Favourites, ATapOpensTheTabsOwnCardAndBackReturnsToTheTab) {
    start();
    tap("Berg Anna", "favorite", "Back", "Chen Mei", "favorite", "Back", "Favourites", "Chen Mei");
    EXPECT_TRUE(has("example.org/mei"));
    tap("Back");
    EXPECT_THAT(texts(), StartsWith("|Berg Anna|Northwind|Chen Mei|Atelier 9|Contacts|"));

    // Berg Anna does not match "me", so her row shows that the filter is not applied here.
    type(u"me"); // on the contacts tab's dial pad, whose filter the favourites mark but do not apply
    tap("Favourites");
    EXPECT_THAT(texts(), StartsWith("|Berg Anna|Northwind|Chen Mei|Atelier 9|Contacts|"));
}

} // namespace
} // namespace kivrel::test
