#include "contacts/model/document_fixture.h"
#include "platform/system/encoding.h"

namespace kivrel::contacts {
namespace {

using enum DocumentChange;
using testing::ElementsAre;
using testing::IsEmpty;

using FilterTest = DocumentFixture;

TEST_F(FilterTest, EachWordClaimsADifferentName) {
    const ContactEntry& entry = *document().find_entry(add(person(u"Anna", u"Bergman", u"Béd")));
    const std::pair<std::u16string_view, FilterMatch> cases[] = {
        {u"2", {true, 1, 1, 1}},    // A lone word highlights all that it matches.
        {u"1121", {true, 1, 1, 1}}, // Separators at the ends make no words.
        {u"111", {true, 0, 0, 0}},      {u"2123", {true, 1, 2, 0}},    {u"212", {true, 1, 1, 0}},
        {u"2312331A", {true, 1, 2, 3}}, // The longest word chooses first; a letter stands for itself.
        {u"b1231a", {true, 1, 2, 1}},   {u"21a", {false, 1, 0, 0}},  // No other assignment is tried.
        {u"2112", {false, 1, 1, 0}},                                 // The empty word matches nothing.
        {u"2121212", {false, 1, 1, 1}}, {u"2333", {false, 0, 0, 0}}, // Longer than the name.
        {u"23RGM2", {true, 0, 6, 0}},   {u"23rgm3", {false, 0, 0, 0}},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(platform::to_utf8(text));
        document().set_filter_string(text);
        EXPECT_EQ(document().matches_filter(entry), expected);
        EXPECT_EQ(document().filtered().size(), expected.passes ? 1U : 0U);
    }
}

TEST_F(FilterTest, AContactIsFilteredByTheNamesThatItHasNow) {
    const int oid = add(person(u"Anna"));
    EXPECT_TRUE(store().update_names({oid, u"Dora"}));
    deliver();
    document().set_filter_string(u"2");
    EXPECT_THAT(document().filtered(), IsEmpty());
    document().set_filter_string(u"3");
    EXPECT_THAT(oids(document().filtered()), ElementsAre(oid));
}

TEST_F(FilterTest, SendsOneHintWithTheCountUnlessThereWasNothingToClear) {
    add(person(u"Anna"));
    const int dora = add(person(u"Dora"));

    document().set_filter_string(u"");
    EXPECT_THAT(hints(), IsEmpty());

    document().set_filter_string(u"3");
    EXPECT_THAT(oids(document().filtered()), ElementsAre(dora));
    document().set_filter_string(u"");
    EXPECT_EQ(hints(), (Hints{{FilterChange, 1}, {FilterChange, 2}}));
}

} // namespace
} // namespace kivrel::contacts
