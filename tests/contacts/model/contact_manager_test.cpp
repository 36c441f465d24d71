/*
 * Tests the contact store against real vCard files in a scratch address book. Most tests write
 * through `store()` and read the card back, so they check what reached the file and not what
 * memory holds. The lists of the document follow only after `deliver`, which is why tests that
 * look at them call it first. One test builds a `ContactManager` of its own to observe its
 * listener, and another edits through the system dialog with a simulated user.
 */
#include <QDateTime>

#include "contacts/model/document_fixture.h"
#include "contacts/model/test_contacts.h"
#include "support/driver.h"
#include "support/phone_data.h"

namespace kivrel::contacts {
namespace {

using enum ContactFieldKind;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class ContactManagerTest : public DocumentFixture {
protected:
    // Throws when the card cannot be read, which fails the test at that point.
    ContactRecord read(int oid) { return store().read_contact(oid).value(); }
};

TEST_F(ContactManagerTest, EveryKindReadsBackInCardOrder) {
    ContactRecord record = person(u"Anna", u"Berg", u"Acme");
    // Runs from `FileAs` down to 0, the reverse of card order, so the sorted result below must
    // come from the store. Each value is the name of its own kind, which would expose a value
    // stored under another kind.
    for (int kind = static_cast<int>(FileAs); kind >= 0; --kind) {
        const auto field_kind = static_cast<ContactFieldKind>(kind);
        record.fields.push_back({field_kind, std::u16string(kind_name(field_kind))});
    }
    const ContactRecord stored = read(add(record));

    EXPECT_EQ(stored.first_name + stored.last_name + stored.company, u"AnnaBergAcme");
    ASSERT_THAT(stored.fields, SizeIs(record.fields.size()));
    EXPECT_TRUE(std::ranges::is_sorted(stored.fields, {}, &ContactField::kind));
    for (const ContactField& field : stored.fields) EXPECT_EQ(field.value, field.kind_name());
}

TEST_F(ContactManagerTest, AContactWithoutAnyTextIsStillAContact) {
    const ContactEntry* entry = document().find_entry(add({}));
    ASSERT_NE(entry, nullptr);
    EXPECT_THAT(entry->record.fields, IsEmpty());
}

// A field that a record leaves out keeps its stored value, and a field given as empty text is
// removed. So Mobile survives the first update while MiddleName goes, and the Unknown field is not
// kept. `update_names` disregards the fields, so "stale" is never written.
TEST_F(ContactManagerTest, WritesTouchOnlyWhatTheyName) {
    const int oid = add(person(u"Anna", u"Berg", u"", {{Mobile, u"111"}, {MiddleName, u"Maria"}}));

    ContactRecord edited = read(oid);
    edited.last_name.clear();
    edited.fields = {{MiddleName, u""}, {Unknown, u"lost"}};
    EXPECT_TRUE(store().update_contact(edited));
    EXPECT_EQ(read(oid).last_name, u"");

    edited.first_name = u"Anne";
    edited.fields = {{Mobile, u"stale"}};
    EXPECT_TRUE(store().update_names(edited));
    EXPECT_TRUE(store().update_field(oid, {Email2, u"a@example.org"}));

    EXPECT_EQ(read(oid).first_name, u"Anne");
    EXPECT_THAT(read(oid).fields, ElementsAre(FieldsAre(Mobile, u"111"), FieldsAre(Email2, u"a@example.org")));
}

TEST_F(ContactManagerTest, ASaveRewritesOnlyTheLinesOfWhatChanged) {
    // The same card each time, with three parts open: the revision, the first name, which stands
    // in both N and FN, and the mobile number. The other lines, among them one with a custom
    // property, must come through byte for byte.
    const auto text = [](std::string_view revision, std::string_view name, std::string_view mobile) {
        return test::vcard("anna", std::string("N:Berg;").append(name) + ";;;\r\nFN:Berg\\, " + std::string(name) +
                                       "\r\nTEL;TYPE=CELL:" + std::string(mobile) +
                                       "\r\nTEL;TYPE=HOME:222\r\nADR;TYPE=HOME:;;Main St 1;Town;;1234;\r\n"
                                       "BDAY:1990-01-01\r\nX-CUSTOM;X-A=1:x\r\nREV:" +
                                       std::string(revision) + "\r\n");
    };
    const std::filesystem::path card = home_.contacts() / "anna.vcf";
    test::write_file(card, text("2020-01-01T00:00:00Z", "Anna", "+1 555 0100"));
    // The card was put there behind the store's back, so a new load has to find it.
    restart();
    ContactRecord record = read(document().sorted().at(0)->record.oid);

    EXPECT_TRUE(store().update_contact(record));
    // Saving an unchanged record keeps even the old REV line.
    EXPECT_EQ(test::read_file(card), text("2020-01-01T00:00:00Z", "Anna", "+1 555 0100"));
    record.first_name = u"Anne";
    record.find_or_add_field(Mobile).value = u"+1 555 0199";
    EXPECT_TRUE(store().update_contact(record));
    // The manual clock does not move by itself, so this is the same second that the save has just
    // stamped into the card.
    const auto now = std::chrono::system_clock::to_time_t(platform::utc_now());
    const std::string stamp = QDateTime::fromSecsSinceEpoch(now, Qt::UTC).toString(Qt::ISODate).toStdString();
    EXPECT_EQ(test::read_file(card), text(stamp, "Anne", "+1 555 0199"));
}

TEST_F(ContactManagerTest, AFailedAdditionLeavesTheRecordWithoutAnId) {
    // An ordinary file in place of the folder makes it impossible to create a card there.
    remove_all(home_.contacts());
    test::write_file(home_.contacts(), "not a folder");
    ContactRecord record = person(u"Anna");
    EXPECT_FALSE(store().add_contact(record));
    EXPECT_EQ(record.oid, 0);
}

// The count of 60 in the reports leaves out the broken card. Reports come at each 25th contact,
// starting with index 0, so there is none for the end of the load.
TEST_F(ContactManagerTest, LoadingSkipsUnreadableCardsAndReportsItsProgress) {
    struct Progress : ContactManagerListener {
        void on_contact_added(ContactRecord) override {}
        void on_contact_changed(int) override {}
        void on_contact_removed(int, Removal) override {}
        void on_load_progress(int index, int count) override { reports.emplace_back(index, count); }

        std::vector<std::pair<int, int>> reports;
    } progress;
    test::write_sample_contacts(home_.contacts(), 60);
    test::write_file(home_.contacts() / "broken.vcf", "BEGIN:VCARD\r\n");

    EXPECT_THAT(ContactManager(progress).load_contacts(), SizeIs(60));
    EXPECT_THAT(progress.reports, ElementsAre(FieldsAre(0, 60), FieldsAre(25, 60), FieldsAre(50, 60)));
}

TEST_F(ContactManagerTest, TheSystemDialogWritesOnlyWhatWasEditedAndSaved) {
    const int oid = add(person(u"Anna", u"", u"", {{Mobile, u"111"}}));
    test::Driver user(clock_);
    user.on_next_dialog([&](test::Dialog& dialog) {
        dialog.fill(0, u"Annabel");
        // Changes the number while the dialog is open. The dialog has touched only the first name,
        // so its save must not put the old 111 back.
        EXPECT_TRUE(store().update_field(oid, {Mobile, u"changed meanwhile"}));
        dialog.accept();
    });
    EXPECT_TRUE(store().show_contact(oid, ContactDialog::Edit));

    // Closed without `accept`. `show_contact` still returns true, so its result does not tell
    // whether something was saved.
    user.on_next_dialog([](test::Dialog& dialog) { dialog.fill(0, u"never saved"); });
    EXPECT_TRUE(store().show_contact(oid, ContactDialog::Edit));

    std::vector<std::u16string> shown;
    // Reads the fields as a fresh dialog shows them: the saved name, the number changed from
    // outside, and nothing of the abandoned edit.
    user.on_next_dialog([&](test::Dialog& dialog) { shown = dialog.fields(); });
    EXPECT_TRUE(store().show_contact(oid, ContactDialog::View));
    EXPECT_THAT(shown, ElementsAre(u"Annabel", u"changed meanwhile"));
}

TEST_F(ContactManagerTest, TestContactsCanBeErasedApartFromRealOnes) {
    const int anna = add(person(u"Anna"));
    add_test_contacts(store(), 3);
    deliver();
    // Anna and the three test contacts.
    EXPECT_THAT(document().sorted(), SizeIs(4));

    erase_contacts(store(), EraseScope::TestContacts);
    deliver();
    EXPECT_THAT(oids(document().sorted()), ElementsAre(anna));

    test::enable_log();
    erase_contacts(store(), EraseScope::AllContacts);
    deliver();
    EXPECT_THAT(document().sorted(), IsEmpty());
    // Anna is the last contact left, so a single deletion stands between the START and END lines.
    EXPECT_THAT(test::read_log(), HasSubstr("START DELETE\nDelete contact: 0\nEND DELETE\n"));
}

} // namespace
} // namespace kivrel::contacts
