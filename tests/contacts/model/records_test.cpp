/*
 * Checks the small rules that contact records rest on, without a document or files. They cover the
 * digits by which phone numbers are compared, the name, category and icon of each kind of field,
 * the lookup that adds a field, and the keys used for sorting.
 */
#include <gmock/gmock.h>

#include "contacts/model/contact_entry.h"
#include "contacts/model/phone_key.h"

namespace kivrel::contacts {
namespace {

using enum ContactFieldKind;
using testing::FieldsAre;

// The first two numbers share a key although one has a country code and the other a leading zero.
// Fewer than seven digits are kept as they are, and a text without digits gives the empty key.
TEST(PhoneKey, IsTheLastSevenDigitsWhateverStandsBetweenThem) {
    const std::pair<std::u16string_view, std::u16string_view> cases[] = {{u"+49 (30) 123 45-67", u"1234567"},
                                                                         {u"0301234567", u"1234567"},
                                                                         {u"12345", u"12345"},
                                                                         {u"*31#", u"31"},
                                                                         {u"private", u""},
                                                                         {u"", u""}};
    for (const auto& [number, key] : cases) EXPECT_EQ(phone_key(number), key);
}

TEST(ContactField, KindsAtTheEdgesOfEachCategory) {
    const auto facts = [](ContactFieldKind kind) {
        return std::tuple(kind_name(kind), field_category(kind), icon_index(kind));
    };
    EXPECT_THAT(facts(Mobile), FieldsAre(u"Mobile", FieldCategory::Phone, 0));
    EXPECT_THAT(facts(AssistantTel), FieldsAre(u"AssistantTel", FieldCategory::Phone, 1));
    EXPECT_THAT(facts(Email1), FieldsAre(u"Email1", FieldCategory::Mail, 2));
    EXPECT_THAT(facts(Email3), FieldsAre(u"Email3", FieldCategory::Mail, 2));
    EXPECT_THAT(facts(WebPage), FieldsAre(u"WebPage", FieldCategory::Web, 3));
    EXPECT_THAT(facts(MiddleName), FieldsAre(u"MiddleName", FieldCategory::Text, 7));
    // Fax numbers count as text, not as phones, although they are numbers too.
    EXPECT_THAT(facts(HomeFax), FieldsAre(u"HomeFax", FieldCategory::Text, 7));
}

TEST(ContactRecord, FindOrAddFieldAddsAFieldOnlyWhereTheKindIsMissing) {
    ContactRecord record{.fields = {{HomeTel, u"1"}}};
    // The reference points into the record's fields, so it holds only until another field is
    // added; the lookups below find existing kinds and add none.
    ContactField& mobile = record.find_or_add_field(Mobile);
    EXPECT_THAT(mobile, FieldsAre(Mobile, u""));
    mobile.value = u"2";
    EXPECT_EQ(&record.find_or_add_field(Mobile), &record.fields.back());
    EXPECT_EQ(&record.find_or_add_field(HomeTel), &record.fields.front());
    EXPECT_THAT(record.fields, testing::ElementsAre(FieldsAre(HomeTel, u"1"), FieldsAre(Mobile, u"2")));
}

TEST(ContactEntry, MissingNamesFallBackOnTheOthers) {
    // Keys are in lower case, É included. First and last name stand in for each other, then the
    // company for both. Without a company its key is the last name's key followed by the first's,
    // hence "annaanna".
    const auto keys = [](const char16_t* first, const char16_t* last, const char16_t* company) {
        ContactEntry entry{.record = {0, first, last, company}};
        entry.compute_sort_keys();
        return std::tuple(entry.key_first, entry.key_last, entry.key_company);
    };
    EXPECT_THAT(keys(u"Émile", u"BERG", u"Acme"), FieldsAre(u"émile", u"berg", u"acme"));
    EXPECT_THAT(keys(u"Anna", u"", u""), FieldsAre(u"anna", u"anna", u"annaanna"));
    EXPECT_THAT(keys(u"", u"Berg", u"Acme"), FieldsAre(u"berg", u"berg", u"acme"));
    EXPECT_THAT(keys(u"", u"", u"ACME"), FieldsAre(u"acme", u"acme", u"acme"));
}

} // namespace
} // namespace kivrel::contacts
