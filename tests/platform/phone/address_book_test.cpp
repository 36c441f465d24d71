/*
 * Checks the address book against real vCard files in a scratch home, down to the exact bytes. The
 * usual path is to put() a card, restart() the book so that it loads the folder and gives out ids,
 * change the contact by its id, and read the file back. Cards must be in place before restart(),
 * since ids are looked up by the first value loaded. Other tests play a second program that edits
 * the same files, or make the disk, the folder or the trash refuse, and then expect a precise
 * failure and an untouched card. Those that need privileges skip themselves without them.
 */
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <fstream>
#include <future>

#include "platform/phone/address_book_fixture.h"
#include "platform/phone/book/card_writer.h"
#include "platform/phone/book/patience.h"
#include "platform/phone/vcard/editing.h"
#include "platform/system/clock.h"
#include "support/child_process.h"
#include "support/read_only.h"
#include "support/wait.h"

namespace kivrel::platform {
namespace {

namespace fs = std::filesystem;
using enum PropertyId;
using test::card_text;
using test::read_file;
using test::ReadOnly;
using test::Values;
using test::write_file;
using testing::ElementsAre;
using testing::HasSubstr;

using AddressBookTest = test::AddressBookFixture;

// Follows symbolic links, and gives all zeros if the file cannot be examined. The word struct is
// needed because a function of the same name hides the type.
struct stat facts_of(const fs::path& file) {
    struct stat facts {};
    ::stat(file.c_str(), &facts);
    return facts;
}

TEST_F(AddressBookTest, ANewContactIsACardWithAUidInAFolderMadeForIt) {
    fs::remove(home.contacts());
    EXPECT_TRUE(book->load().empty());
    Values values;
    // The é makes each value non-ASCII, so the way to UTF-8 in the file and back is tested along
    // with the mapping.
    for (const PropertyId id : kContactProperties) values.push_back({id, u"é" + from_utf8(vcard::mapping_of(id).name)});
    const ContactItem full{book->add(values).value_or(0), values};
    // An empty value is not kept: the contact is expected back with no properties at all.
    const ContactItem blank{book->add(Values{{FirstName, u""}}).value_or(0), {}};

    // A new book has to find the contacts from the files alone, yet the expected items carry the
    // ids that add() gave before.
    book.emplace();
    EXPECT_THAT(book->load(), testing::UnorderedElementsAre(full, blank));
    for (const auto& entry : fs::directory_iterator(home.contacts())) {
        // The file is named after its UID. No clock is set here, so "REV:2" stands for a date in
        // any year from 2000 to 2999.
        EXPECT_THAT(read_file(entry), HasSubstr("VERSION:3.0\r\nUID:" + entry.path().stem().string() + "\r\nREV:2"));
    }
}

TEST_F(AddressBookTest, ANewCardHoldsWhatItWasGivenAndNothingMore) {
    // Fixes the time for as long as it lives, which makes the REV line predictable.
    const ManualClock clock(std::chrono::sys_days(std::chrono::year(2030) / 1 / 2));
    // The empty company must leave no line behind, and the comma in the job title must come out
    // escaped, as it would otherwise read as a separator.
    ASSERT_TRUE(book->add(Values{{FirstName, u"Ann"},
                                 {LastName, u"Lee"},
                                 {Company, u""},
                                 {Mobile, u"+1 555"},
                                 {HomeTel, u"2"},
                                 {Email1, u"a@x"},
                                 {JobTitle, u"Cook, Chef"}}));
    const fs::path card = *fs::directory_iterator(home.contacts());
    EXPECT_EQ(read_file(card), "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:" + card.stem().string() +
                                   "\r\nREV:2030-01-02T00:00:00Z\r\nN:Lee;Ann;;;\r\nFN:Ann Lee\r\n"
                                   "TEL;TYPE=CELL:+1 555\r\nTEL;TYPE=HOME,VOICE:2\r\nEMAIL:a@x\r\n"
                                   "TITLE:Cook\\, Chef\r\nEND:VCARD\r\n");
}

TEST_F(AddressBookTest, ANewCardLeftBlankIsRemovedUnlessAnybodyGaveItAnything) {
    // Edits the card behind the book's back by replacing the first match of `from`: "END:" with
    // "NOTE:theirs\r\nEND:" slips in a line before the end. The folder must hold a single card, as
    // the first entry is taken, and `from` must occur in it, or replace() throws. Returns the id
    // so that a case can pass it straight on.
    const auto written_by_another = [&](ItemId id, std::string_view from, std::string_view to) {
        const fs::path card = *fs::directory_iterator(home.contacts());
        std::string text = read_file(card);
        text.replace(text.find(from), from.size(), to);
        write_file(card, text);
        return id;
    };
    // A card counts as blank by what it holds now, not by its past: values given and taken back
    // leave it blank, and so does a new REV. Anything another program added, even a property the
    // book does not show, keeps it.
    const struct {
        const char* change;
        std::function<ItemId(ItemId)> make;
        bool is_blank;
    } cases[] = {
        {"none", [](ItemId id) { return id; }, true},
        {"a name given and taken back",
         [&](ItemId id) {
             EXPECT_TRUE(book->update(id, Values{{FirstName, u"Ann"}, {Company, u"Acme"}}));
             EXPECT_TRUE(book->update(id, Values{{FirstName, u""}, {Company, u""}}));
             return id;
         },
         true},
        {"another REV", [&](ItemId id) { return written_by_another(id, "REV:", "REV:1999"); }, true},
        {"a note", [&](ItemId id) { return written_by_another(id, "END:", "NOTE:theirs\r\nEND:"); }, false},
        {"a birthday", [&](ItemId id) { return written_by_another(id, "FN:", "BDAY:2000-01-01\r\nFN:"); }, false},
        {"an address", [&](ItemId id) { return written_by_another(id, "END:", "ADR:;;Main St 1;;;;\r\nEND:"); }, false},
        {"a name of their own", [&](ItemId id) { return written_by_another(id, "FN:", "FN:Mum"); }, false},
        {"another UID", [&](ItemId id) { return written_by_another(id, "UID:", "UID:x"); }, false},
        {"a photo",
         [&](ItemId id) {
             EXPECT_TRUE(book->set_picture(id, "GIF89a"));
             return id;
         },
         false},
        {"made with a number",
         [&](ItemId) {
             // Leaves the card passed in alone and judges a second one, since the point is what
             // add() itself was given.
             return book->add(Values{{Mobile, u"1"}}).value_or(0);
         },
         false},
    };
    for (const auto& [change, make, is_blank] : cases) {
        // Each case starts from an empty folder and a new book, so that no card or id of the last
        // one is left over.
        fs::remove_all(home.contacts());
        restart();
        const ItemId id = make(book->add(Values{{FirstName, u""}}).value_or(0));
        // A failed write becomes the opposite of what is expected, so that it cannot pass for the
        // right answer.
        EXPECT_EQ(book->remove_if_blank(id).value_or(!is_blank), is_blank) << change;
        EXPECT_EQ(fs::is_empty(home.contacts()), is_blank) << change;
    }
    // An unknown id is no failure: the call succeeds and reports that nothing was removed.
    EXPECT_EQ(book->remove_if_blank(12345).value_or(true), false) << "no such contact";
}

TEST_F(AddressBookTest, AWriteAppliesToTheFileAsItIsNow) {
    const ManualClock clock(std::chrono::sys_days(std::chrono::year(2030) / 1 / 2));
    put("a.vcf", "UID:a\nFN:Ann\nTEL:1\n");
    const ItemId id = restart()["Ann"];
    // Another program has moved the card to a new name and changed it since the book was loaded.
    // The UID is what ties it to the id, and the extension may be in capitals.
    fs::remove(file("a.vcf"));
    put("b.VCARD", "UID:a\nFN:Ann\nREV:old\nTEL:1\nBDAY:2000-01-01\n");
    fs::permissions(file("b.VCARD"), fs::perms(0640));

    EXPECT_TRUE(book->update(id, Values{{Mobile, u"2"}}));
    // Just the TEL and REV values differ from the file as found: their order stays, the birthday
    // read after loading is kept, and TEL gains no TYPE.
    EXPECT_EQ(read_file(file("b.VCARD")),
              card_text("UID:a\nFN:Ann\nREV:2030-01-02T00:00:00Z\nTEL:2\nBDAY:2000-01-01\n"));
    EXPECT_EQ(fs::status(file("b.VCARD")).permissions(), fs::perms(0640));
    EXPECT_FALSE(fs::exists(file("a.vcf")));

    // The file name is the same but the UID is another's, so the old id must not reach Bob's card.
    put("b.VCARD", "UID:b\nFN:Bob\n");
    EXPECT_EQ(book->update(id, Values{{Mobile, u"3"}}).failure(), WriteFailure::Gone);
    EXPECT_EQ(book->remove(id).failure(), WriteFailure::Gone);
    EXPECT_EQ(read_file(file("b.VCARD")), card_text("UID:b\nFN:Bob\n"));
}

TEST_F(AddressBookTest, AnotherProgramsWriteDuringOursIsNotLost) {
    put("a.vcf", "UID:a\n");
    ItemIds ids;
    const NoticeHandler nobody;
    // Uses the catalog and the writer directly, since change() takes a function that can act
    // between the reading of the card and its writing.
    Catalog catalog(home.contacts(), ids, nobody);
    const ItemId id = catalog.compare_all().at(0).id;
    // The first run gets a card without the note and then puts the note into the file. The result
    // holds both lines, so the function must be run again on the card as read anew. That run puts
    // the same bytes once more, which must not count as another change.
    EXPECT_TRUE(CardWriter(home.contacts(), catalog).change(id, [&](const vcard::Card& card) {
        put("a.vcf", "UID:a\nNOTE:theirs\n");
        return with_values(card, Values{{JobTitle, u"ours"}});
    }));
    EXPECT_EQ(read_file(file("a.vcf")), card_text("UID:a\nNOTE:theirs\nTITLE:ours\n"));
}

TEST_F(AddressBookTest, ASaveOrAReadingWaitsBrieflyForAnotherProgramThatRewritesTheCardInPlace) {
    put("a.vcf", "UID:a\nFN:Ann\n");
    const ItemId id = restart()["Ann"];
    const std::string theirs =
        card_text("UID:a\nFN:Ann\nNOTE:theirs, written slowly\nTITLE:Cook\nPHOTO;ENCODING=b;TYPE=GIF:R0lGODlh\n");
    ManualClock clock;
    // Another program empties the card and writes it again in that many pieces, one each time that the job waits.
    const auto while_rewritten = [&]<typename Job>(int pieces, const Job& job) {
        // Rounded up so that the pieces cover the whole text: 100 bytes in 4 pieces give a size of
        // 26, and pieces of 26, 26, 26 and 22.
        const std::size_t size = theirs.size() / pieces + 1;
        // The start is held to the end of the text, because substr() throws beyond it.
        const auto piece = [&](int index) { return theirs.substr(std::min(index * size, theirs.size()), size); };
        // Opening with trunc empties the card, and the flush below makes the first piece visible
        // before the job starts.
        std::ofstream writer(file("a.vcf"), std::ios::binary | std::ios::trunc);
        writer << piece(0) << std::flush;
        const Milliseconds started = uptime();
        // The job needs a thread of its own, as it sleeps until this one moves the clock on.
        auto done = std::async(std::launch::async, job);
        const auto is_over = [&] { return done.wait_for(std::chrono::seconds(0)) == std::future_status::ready; };
        // Between its attempts the job pauses kRewriteAttempts - 1 times, and one piece is written
        // in each pause. With kRewriteAttempts pieces the card is whole just before the last
        // attempt; with one piece more, the last is never written and the job has to give up.
        for (int index = 1; index < std::min(pieces, kRewriteAttempts); ++index) {
            EXPECT_TRUE(test::eventually([&] { return clock.has_sleeper() || is_over(); }));
            if (!clock.has_sleeper()) break; // it has not waited for the card
            // Written before the clock moves, so that the job finds the new piece when it wakes.
            writer << piece(index) << std::flush;
            clock.advance(kRewritePause);
        }
        auto result = done.get();
        EXPECT_LE(uptime() - started, Milliseconds(200)) << "the UI waits for it";
        return result;
    };
    const auto save = [&] { return book->update(id, Values{{Mobile, u"1"}}); };
    const auto read = [&] { return book->read(id); };

    EXPECT_TRUE(while_rewritten(kRewriteAttempts, save));
    EXPECT_EQ(read_file(file("a.vcf")), card_text("UID:a\nFN:Ann\nNOTE:theirs, written slowly\nTITLE:Cook\n"
                                                  "PHOTO;ENCODING=b;TYPE=GIF:R0lGODlh\nTEL;TYPE=CELL:1\n"));
    // The rewriting starts over from `theirs`, so the number saved above is gone again and is not
    // expected.
    const std::optional<ContactItem> item = while_rewritten(kRewriteAttempts, read);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->properties, (Values{{FirstName, u"Ann"}, {JobTitle, u"Cook"}}));
    EXPECT_EQ(while_rewritten(kRewriteAttempts, [&] { return book->picture(id); }), "GIF89a");

    testing::internal::CaptureStderr();
    // One piece too many, so the card is still incomplete at the last attempt and the save must be
    // refused.
    EXPECT_EQ(while_rewritten(kRewriteAttempts + 1, save).failure(), WriteFailure::Rewritten);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(": another program keeps changing it\n"));
    EXPECT_TRUE(theirs.starts_with(read_file(file("a.vcf")))) << "theirs, as far as it has come";
    // A reading gives nothing rather than half a card.
    EXPECT_EQ(while_rewritten(kRewriteAttempts + 1, read), std::nullopt);
}

TEST_F(AddressBookTest, ASaveThatChangesNothingWritesNothing) {
    put("a.vcf", "FN:Ann\nREV:old\n");
    const ItemId id = restart()["Ann"];
    // A save that puts a new file in place of the card would show as another inode number.
    const ino_t inode = facts_of(file("a.vcf")).st_ino;
    // The name is the one already there, and clearing a number that the card does not have is no
    // change either. Even REV stays as it was.
    EXPECT_TRUE(book->update(id, Values{{FirstName, u"Ann"}, {Mobile, u""}}));
    EXPECT_EQ(facts_of(file("a.vcf")).st_ino, inode);
    EXPECT_TRUE(book->remove_picture(id));
    EXPECT_EQ(facts_of(file("a.vcf")).st_ino, inode);
}

TEST_F(AddressBookTest, APictureComesAndGoesAsBytes) {
    put("a.vcf", "FN:Ann\n");
    const ItemId id = restart()["Ann"];
    std::string bytes;
    // The cast wraps round after 256, so the picture holds every byte value, zeros included.
    for (int i = 0; i < 1000; ++i) bytes += static_cast<char>(i);
    EXPECT_TRUE(book->set_picture(id, bytes));
    // One byte over the limit is refused, and the check below shows that the earlier picture
    // survives the refusal.
    EXPECT_EQ(book->set_picture(id, std::string(AddressBook::kMaxPictureBytes + 1, 'x')).failure(),
              WriteFailure::UnfitPicture);
    EXPECT_EQ(book->picture(id), bytes);
    EXPECT_TRUE(book->remove_picture(id));
    EXPECT_EQ(book->picture(id), std::nullopt);
    // A card that came without REV or UID is not given either by these writes.
    EXPECT_EQ(read_file(file("a.vcf")), card_text("FN:Ann\n"));
}

TEST_F(AddressBookTest, DeletedCardsGoToTheTrashAndALinkLeavesItsTarget) {
    // Hour, minute and second all differ, so fields in the wrong place would show in DeletionDate.
    const ManualClock clock(std::chrono::sys_days(std::chrono::year(2030) / 1 / 2) + std::chrono::hours(3) +
                            std::chrono::minutes(4) + std::chrono::seconds(5));
    const fs::path target = home.root() / "elsewhere.vcf";
    put("a.vcf", "FN:Ann\n");
    write_file(target, card_text("FN:Bob\n"));
    fs::create_symlink(target, file("link.vcf"));
    auto ids = restart();

    // The change must go through the link into its target; replacing the link with a plain file
    // would cut the two apart.
    EXPECT_TRUE(book->update(ids["Bob"], Values{{JobTitle, u"T"}}));
    EXPECT_TRUE(fs::is_symlink(file("link.vcf")));
    EXPECT_TRUE(book->remove(ids["Ann"]));
    EXPECT_TRUE(book->remove(ids["Bob"]));
    EXPECT_TRUE(fs::is_empty(home.contacts()));
    EXPECT_EQ(read_file(home.root() / "data/Trash/files/a.vcf"), card_text("FN:Ann\n"));
    EXPECT_EQ(read_file(home.root() / "data/Trash/info/a.vcf.trashinfo"),
              "[Trash Info]\nPath=" + file("a.vcf").string() + "\nDeletionDate=2030-01-02T03:04:05\n");
    // Deleting Bob took away the link alone: the target still stands, with the title saved through
    // it.
    EXPECT_EQ(read_file(target), card_text("FN:Bob\nTITLE:T\n"));
    EXPECT_EQ(book->read(ids["Ann"]), std::nullopt);
}

TEST_F(AddressBookTest, TheTrashTakesCardsFromAnotherDiskAndKeepsThoseOfOneName) {
    if (!allow_mounting()) GTEST_SKIP() << "this user may not mount";
    // The contacts now lie on another file system than the trash. A rename cannot cross that
    // border, so the card has to be copied and then removed.
    ASSERT_TRUE(mount_empty_disk());
    // Both cards have the same file name. The second must be stored as "a b.2.vcf", with the
    // number before the extension.
    for (const std::string name : {"Ann", "Bob"}) {
        put("a b.vcf", "FN:" + name + "\n");
        EXPECT_TRUE(book->remove(restart()[name]));
    }
    EXPECT_TRUE(fs::is_empty(home.contacts()));
    unmount_disk();
    const fs::path trash = home.root() / "data/Trash";
    EXPECT_EQ(read_file(trash / "files/a b.vcf"), card_text("FN:Ann\n"));
    EXPECT_EQ(read_file(trash / "files/a b.2.vcf"), card_text("FN:Bob\n"));
    // The note records the original path, without the 2 and with the space as %20.
    EXPECT_THAT(read_file(trash / "info/a b.2.vcf.trashinfo"), HasSubstr("/contacts/a%20b.vcf\nDeletionDate=2"));
}

TEST_F(AddressBookTest, ACardIsKeptWhereverTheTrashCannotTakeIt) {
    const fs::path data = home.root() / "data";
    const fs::path locked = home.root() / "locked";
    fs::create_directories(locked);
    // Each case puts a different obstacle where the trash should be. The last reason depends on
    // the user, because permission bits do not stop root.
    const struct {
        const char* trash;
        fs::path data_folder;
        std::function<void()> make;
        const char* why;
    } cases[] = {
        {"full", data, [&] { write_file(data / "Trash/files", "in the way"); }, "Not a directory"},
        {"a plain file", data, [&] { write_file(data / "Trash", "in the way"); }, "Not a directory"},
        {"in a plain file", home.root() / "data.txt", [&] { write_file(home.root() / "data.txt", "x"); },
         "Not a directory"},
        {"in a read-only folder", locked, [] {}, ::geteuid() == 0 ? "Read-only file system" : "Permission denied"},
    };
    put("a.vcf", "FN:Ann\n");
    const ItemId id = restart()["Ann"];
    for (const auto& [trash, data_folder, make, why] : cases) {
        fs::remove_all(data);
        make();
        // The book is not started again between the cases, so the trash has to be looked up at
        // each removal.
        home.set_variable("XDG_DATA_HOME", data_folder);
        const ReadOnly read_only(locked);
        if (!read_only.holds()) GTEST_SKIP() << "this user cannot make a folder read-only";
        testing::internal::CaptureStderr();
        EXPECT_EQ(book->remove(id).failure(), WriteFailure::Trash) << trash;
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_THAT(errors, HasSubstr("cannot move to the trash " + file("a.vcf").string() + ": ")) << trash;
        EXPECT_THAT(errors, HasSubstr(why)) << trash;
        EXPECT_EQ(read_file(file("a.vcf")), card_text("FN:Ann\n")) << trash;
        EXPECT_TRUE(book->read(id)) << trash;

        // A blank card holds nothing to recover, so it is deleted outright where the trash cannot
        // take it.
        const ItemId blank = book->add({}).value_or(0);
        testing::internal::CaptureStderr();
        EXPECT_EQ(book->remove_if_blank(blank).value_or(false), true) << trash;
        testing::internal::GetCapturedStderr();
        EXPECT_THAT(CardFolder(home.contacts()).card_names(), ElementsAre("a.vcf")) << "a blank card goes all the same";
    }
    fs::remove_all(data);
    home.set_variable("XDG_DATA_HOME", data);
    // The same id still works once the trash is usable: the failed attempts have not lost the
    // contact.
    EXPECT_TRUE(book->remove(id));
    EXPECT_TRUE(fs::is_empty(home.contacts()));
}

TEST_F(AddressBookTest, ACardInTheTrashNeverReplacesWhatIsThereUnderItsName) {
    const fs::path trash = home.root() / "data/Trash";
    // A name is taken if either its file or its note exists. The plain name, 2 and 3 are each
    // taken in a different way, which leaves 4 as the first free number.
    write_file(trash / "files/a.vcf", "theirs, without a note");
    // A link that leads nowhere seems absent to a check that follows links, yet it does occupy the
    // name.
    fs::create_symlink("nowhere", trash / "files/a.2.vcf");
    write_file(trash / "info/a.3.vcf.trashinfo", "a note without its file");
    put("a.vcf", "FN:Ann\n");
    EXPECT_TRUE(book->remove(restart()["Ann"]));
    EXPECT_EQ(read_file(trash / "files/a.vcf"), "theirs, without a note");
    EXPECT_EQ(fs::read_symlink(trash / "files/a.2.vcf"), "nowhere");
    EXPECT_EQ(read_file(trash / "info/a.3.vcf.trashinfo"), "a note without its file");
    EXPECT_EQ(read_file(trash / "files/a.4.vcf"), card_text("FN:Ann\n"));
    EXPECT_THAT(read_file(trash / "info/a.4.vcf.trashinfo"), HasSubstr("/contacts/a.vcf\n"));
}

TEST_F(AddressBookTest, ADeleteThatFailsSaysWhetherTheFolderOrTheDiskIsTheCause) {
    put("a.vcf", "FN:Ann\n");
    const ItemId id = restart()["Ann"];
    {
        // Lasts to the end of this block, so that the folder can be written again for the full
        // disk below.
        const ReadOnly read_only(home.contacts());
        if (!read_only.holds()) GTEST_SKIP() << "this user cannot make a folder read-only";
        testing::internal::CaptureStderr();
        // The trash itself is in order here, so the answer names the folder that will not let go
        // of the card, not the trash.
        EXPECT_EQ(book->remove(id).failure(), WriteFailure::ReadOnly);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("cannot move to the trash"));
    }
    EXPECT_EQ(read_file(file("a.vcf")), card_text("FN:Ann\n"));

    if (!allow_mounting()) GTEST_SKIP() << "this user may not mount";
    const fs::path data = home.root() / "data";
    fs::create_directories(data);
    ASSERT_EQ(::mount("none", data.c_str(), "tmpfs", 0, "size=16k"), 0);
    // 64 KiB into a disk of 16 KiB: the write runs out of room on purpose, and the stream keeps
    // quiet about it.
    std::ofstream(data / "filler", std::ios::binary) << std::string(64 << 10, 'x');
    testing::internal::CaptureStderr();
    EXPECT_EQ(book->remove(id).failure(), WriteFailure::NoRoom);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("No space left on device"));
    ::umount2(data.c_str(), MNT_DETACH);
    EXPECT_EQ(read_file(file("a.vcf")), card_text("FN:Ann\n"));
}

TEST_F(AddressBookTest, ACardSharedThroughItsGroupStaysInThatGroup) {
    if (::geteuid() != 0) GTEST_SKIP() << "this user cannot act as another";
    constexpr uid_t kOwner = 5001;
    constexpr uid_t kEditor = 5002;
    constexpr gid_t kFamily = 5003;
    put("a.vcf", "FN:Ann\n");
    const ItemId id = restart()["Ann"];
    if (::chown(file("a.vcf").c_str(), kOwner, kFamily) != 0) GTEST_SKIP() << "this system has no other users";
    // The editor is neither the owner nor root, and must be able to reach the folder and make
    // files in it.
    for (const fs::path& folder : {home.root(), home.home(), home.contacts()}) fs::permissions(folder, fs::perms::all);
    // Runs in a child process so that the change of user does not outlast the test.
    const test::ChildProcess editor([&] {
        // The groups come first, because after the change of user the process may no longer set
        // them.
        ASSERT_TRUE(::setgroups(1, &kFamily) == 0 && ::seteuid(kEditor) == 0);
        EXPECT_TRUE(book->update(id, Values{{Mobile, u"1"}}));
    });
    EXPECT_TRUE(editor.passed());
    // The child's effective group is still root's, so a newly made file would not belong to the
    // family unless the save saw to it.
    EXPECT_EQ(facts_of(file("a.vcf")).st_gid, kFamily);
}

TEST_F(AddressBookTest, BadFilesAreSkippedWithAReasonSaidOnce) {
    put("good.vcf", "FN:Ann\n");
    put("other.txt", "FN:Bob\n");
    write_file(file("two.vcf"), card_text("FN:A\n") + card_text("FN:B\n"));
    write_file(file("huge.vcf"), "");
    // The file has a size of 8 GiB but takes up next to no disk space. Reading it whole would be
    // far too much.
    fs::resize_file(file("huge.vcf"), std::uintmax_t{8} << 30);
    fs::create_directory(file("folder.vcf"));
    fs::create_symlink("loop.vcf", file("loop.vcf"));
    // Reading this device has no end, and opening the pipe made below for reading would normally
    // wait for a writer.
    fs::create_symlink("/dev/zero", file("device.vcf"));
    ::mkfifo(file("pipe.vcf").c_str(), 0600);

    testing::internal::CaptureStderr();
    EXPECT_EQ(book->load().size(), 1);
    EXPECT_EQ(book->load().size(), 1);
    const std::string errors = testing::internal::GetCapturedStderr();
    // One line each for two, huge, folder, loop, device and pipe. The second load adds none, and
    // other.txt is passed over in silence for its extension.
    EXPECT_EQ(std::ranges::count(errors, '\n'), 6) << errors;
    EXPECT_THAT(errors, HasSubstr("two.vcf: it holds more than one card\n"));
}

TEST_F(AddressBookTest, AFullDiskFailsTheWriteAndLeavesTheCard) {
    put("a.vcf", "FN:Ann\n");
    const ItemId id = restart()["Ann"];
    rlimit usual{};
    ::getrlimit(RLIMIT_FSIZE, &usual);
    // Files may grow to 10 bytes, too few for a card. Just the soft limit is lowered, so that it
    // can be raised again afterwards.
    const rlimit full{10, usual.rlim_max};
    // Going over the limit sends this signal, which would end the process; when it is ignored, the
    // write fails with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &full);
    // The results are kept and checked later, since the limit applies to whatever file this
    // process writes, test output included.
    const WriteResult<> updated = book->update(id, Values{{Mobile, u"1"}});
    const WriteResult<ItemId> added = book->add({});
    ::setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(updated.failure(), WriteFailure::NoRoom);
    EXPECT_EQ(added.failure(), WriteFailure::NoRoom);
    EXPECT_EQ(read_file(file("a.vcf")), card_text("FN:Ann\n"));
    // Neither failed write may leave a half-made file beside the card.
    EXPECT_EQ(std::distance(fs::directory_iterator(home.contacts()), {}), 1);
    EXPECT_TRUE(book->update(id, Values{{Mobile, u"1"}}));
}

TEST_F(AddressBookTest, AWriteThatTheDiskRefusesSaysWhy) {
    put("a.vcf", "FN:Ann\n");
    const ItemId id = restart()["Ann"];
    // A read-only card must be refused even though its folder would allow a new file to take its
    // place.
    for (const fs::path& place : {file("a.vcf"), home.contacts()}) {
        const ReadOnly read_only(place);
        if (!read_only.holds()) GTEST_SKIP() << "this user cannot make a file read-only";
        EXPECT_EQ(book->update(id, Values{{Mobile, u"1"}}).failure(), WriteFailure::ReadOnly) << place;
        if (place == home.contacts()) {
            EXPECT_EQ(book->add(Values{{FirstName, u"Bob"}}).failure(), WriteFailure::ReadOnly);
        }
    }
    EXPECT_EQ(read_file(file("a.vcf")), card_text("FN:Ann\n"));

    if (!allow_mounting() || !mount_empty_disk("size=16k")) GTEST_SKIP() << "this user may not mount";
    put("a.vcf", "FN:Ann\n");
    const ItemId on_small_disk = restart()["Ann"];
    // Writes a kilobyte at a time until the stream fails, which is when the disk is full.
    for (std::ofstream filler(file("filler"), std::ios::binary); filler << std::string(1024, 'x') << std::flush;) {
    }
    EXPECT_EQ(book->update(on_small_disk, Values{{Mobile, u"1"}}).failure(), WriteFailure::NoRoom);
    EXPECT_EQ(book->add(Values{{FirstName, u"Bob"}}).failure(), WriteFailure::NoRoom);
    EXPECT_EQ(read_file(file("a.vcf")), card_text("FN:Ann\n"));
    unmount_disk();
}

} // namespace
} // namespace kivrel::platform
