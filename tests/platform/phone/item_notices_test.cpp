#include <fstream>
#include <mutex>

#include "platform/phone/address_book_fixture.h"
#include "platform/system/clock.h"
#include "platform/system/files.h"
#include "support/wait.h"

namespace kivrel::platform {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using enum ItemNotice;
using test::card_text;
using test::Values;
using test::write_file;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;
using testing::Pair;

/// Time stands still unless a test steps it, so a card is never taken for deleted because the test was slow, and
/// every deletion waits for the step after which it is due.
class ItemNoticeTest : public test::AddressBookFixture {
protected:
    using Notices = std::vector<std::pair<ItemNotice, ItemId>>;

    ItemNoticeTest() { put("a.vcf", "UID:a\nFN:Ann\n"); }
    ~ItemNoticeTest() override { book.reset(); }

    void watch() {
        ASSERT_TRUE(book->watch([this](ItemNotice notice, ItemId id) {
            {
                const std::scoped_lock lock(mutex_);
                notices_.emplace_back(notice, id);
            }
            const std::scoped_lock pass(gate);
        }));
    }

    ItemId start() {
        watch();
        return book->load().at(0).id;
    }

    /// Waits for that many notices, and takes all there are.
    Notices take(std::size_t count) {
        EXPECT_TRUE(test::eventually([&] {
            const std::scoped_lock lock(mutex_);
            return notices_.size() >= count;
        }));
        const std::scoped_lock lock(mutex_);
        return std::exchange(notices_, {});
    }

    /// Waits until the watcher has taken in every change made so far, and gives the notices that they brought. The
    /// watcher takes changes in batches and tells a batch's deletions after its other news, so once a card that
    /// another program made is told, a second one, made after that, ends the batches before it.
    Notices settle() {
        Notices notices;
        std::vector<ItemId> markers;
        for (int marker = 0; marker < 2; ++marker) {
            const std::string name = "Marker" + std::to_string(++markers_made_);
            platform::replace_file(file(name + ".vcf"), card_text("FN:" + name + "\n"));
            while (markers.size() == std::size_t(marker) && !HasFailure()) {
                for (const auto& notice : take(1)) {
                    notices.push_back(notice);
                    if (notice.first == CreatedRemote && is_named(notice.second, name))
                        markers.push_back(notice.second);
                }
            }
        }
        for (const ItemId marker : markers) EXPECT_TRUE(book->remove(marker));
        std::ranges::copy(take(0), std::back_inserter(notices));
        std::erase_if(notices, [&](const auto& notice) { return std::ranges::count(markers, notice.second) > 0; });
        return notices;
    }

    /// Waits for that many notices while time passes, for deletions in a folder where nothing else is under way.
    Notices take_in_time(std::size_t count) {
        EXPECT_TRUE(test::eventually([&] {
            clock.advance(AddressBook::kRewriteGrace);
            const std::scoped_lock lock(mutex_);
            return notices_.size() >= count;
        }));
        return take(0);
    }

    /// Every notice still to come: what the changes so far bring, and then the deletions that are due once a
    /// rewrite would have ended.
    Notices rest() {
        Notices notices = settle();
        clock.advance(AddressBook::kRewriteGrace);
        std::ranges::copy(settle(), std::back_inserter(notices));
        return notices;
    }

    /// While a test holds it, the watcher is stuck after its next notice.
    std::mutex gate;
    platform::ManualClock clock;

private:
    bool is_named(ItemId id, const std::string& name) {
        const std::optional<ContactItem> item = book->read(id);
        return item && !item->properties.empty() && item->properties.front().text == from_utf8(name);
    }

    std::mutex mutex_;
    Notices notices_;
    int markers_made_ = 0;
};

TEST_F(ItemNoticeTest, OurOwnChangesAreToldOnce) {
    const ItemId ann = start();
    const ItemId bob = book->add(Values{{PropertyId::FirstName, u"Bob"}}).value_or(0);
    EXPECT_TRUE(book->update(ann, Values{{PropertyId::Mobile, u"1"}}));
    EXPECT_TRUE(book->update(ann, Values{{PropertyId::Mobile, u"1"}}));
    EXPECT_TRUE(book->remove(bob));
    EXPECT_THAT(rest(), ElementsAre(Pair(CreatedLocal, bob), Pair(ChangedLocal, ann), Pair(DeletedLocal, bob)));
}

TEST_F(ItemNoticeTest, EveryWayOfRewritingACardIsOneChange) {
    const ItemId ann = start();
    const fs::path finished = home.root() / "finished";
    // A program that takes its time leaves the card away, or cut short, for a batch of its own and for all but the
    // last moment of the grace.
    const auto taking_its_time = [&] {
        EXPECT_THAT(settle(), IsEmpty());
        clock.advance(AddressBook::kRewriteGrace - 1ms);
        EXPECT_THAT(settle(), IsEmpty());
    };
    const std::vector<std::function<void(const std::string&)>> rewrites{
        [&](const std::string& text) { write_file(file("a.vcf"), text); },
        [&](const std::string&) { fs::rename(finished, file("a.vcf")); },
        [&](const std::string&) {
            fs::remove(file("a.vcf"));
            fs::create_hard_link(finished, file("a.vcf"));
        },
        [&](const std::string& text) {
            fs::remove(file("a.vcf"));
            taking_its_time();
            write_file(file("a.vcf"), text);
        },
        [&](const std::string& text) {
            fs::rename(file("a.vcf"), file("a.vcf~"));
            write_file(file("a.vcf"), text);
        },
        [&](const std::string& text) { // in place
            write_file(file("a.vcf"), text.substr(0, 20));
            taking_its_time();
            std::ofstream(file("a.vcf"), std::ios::app) << text.substr(20);
        },
        [&](const std::string& text) {
            fs::remove(file("a.vcf"));
            write_file(file("b.vcf"), text);
        },
    };
    for (std::size_t i = 0; i < rewrites.size(); ++i) {
        SCOPED_TRACE(i);
        const std::string text = card_text("UID:a\nFN:Ann\nTEL:" + std::to_string(i) + "\n");
        fs::remove(finished);
        write_file(finished, text);
        rewrites[i](text);
        EXPECT_THAT(take(1), ElementsAre(Pair(ChangedRemote, ann)));
    }
    fs::rename(file("b.vcf"), file("c.vcf"));
    fs::permissions(file("c.vcf"), fs::perms(0600));
    EXPECT_THAT(rest(), IsEmpty());
}

// An editor that writes over the file does this at every save, and a program that saves what it read writes the same
// bytes again; each rewrite has a grace of its own.
TEST_F(ItemNoticeTest, ACardRewrittenInPlaceAgainAndAgainIsOneChangeEachTime) {
    const ItemId ann = start();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const bool is_same = i % 2 == 0;
        const std::string text =
            is_same ? test::read_file(file("a.vcf")) : card_text("UID:a\nFN:Ann\nTEL:" + std::to_string(i) + "\n");
        write_file(file("a.vcf"), text.substr(0, 20));
        EXPECT_THAT(settle(), IsEmpty());
        std::ofstream(file("a.vcf"), std::ios::app) << text.substr(20);
        EXPECT_EQ(settle(), (is_same ? Notices{} : Notices{{ChangedRemote, ann}}));
        clock.advance(AddressBook::kRewriteGrace);
    }
    EXPECT_THAT(rest(), IsEmpty());
}

TEST_F(ItemNoticeTest, ACardLeftCutShortIsDeletedAfterAWhileAndComesBackWhenWhole) {
    const ItemId ann = start();
    const std::string text = test::read_file(file("a.vcf"));
    write_file(file("a.vcf"), text.substr(0, 20)); // as a writer that was killed leaves it
    EXPECT_THAT(settle(), IsEmpty());
    clock.advance(AddressBook::kRewriteGrace - 1ms);
    EXPECT_THAT(settle(), IsEmpty());
    clock.advance(1ms);
    EXPECT_THAT(take(1), ElementsAre(Pair(DeletedRemote, ann))) << "the watcher wakes for it";
    EXPECT_EQ(book->read(ann), std::nullopt);
    testing::internal::CaptureStderr();
    EXPECT_EQ(book->update(ann, Values{{PropertyId::Mobile, u"1"}}).failure(), WriteFailure::Gone);
    EXPECT_EQ(book->remove(ann).failure(), WriteFailure::Gone);
    testing::internal::GetCapturedStderr();

    write_file(file("a.vcf"), text);
    EXPECT_THAT(take(1), ElementsAre(Pair(CreatedRemote, ann)));
    EXPECT_TRUE(book->update(ann, Values{{PropertyId::Mobile, u"1"}}));
}

TEST_F(ItemNoticeTest, AFileThatNowHoldsSomebodyElseIsADeletionAndACreation) {
    const ItemId ann = start();
    put("a.vcf", "UID:b\nFN:Bob\n");
    EXPECT_THAT(rest(), ElementsAre(Pair(CreatedRemote, testing::Ne(ann)), Pair(DeletedRemote, ann)));
    write_file(file("a.vcf"), "no card");
    EXPECT_THAT(rest(), ElementsAre(Key(DeletedRemote)));
}

TEST_F(ItemNoticeTest, NoChangeFallsBetweenWatchingAndLoading) {
    watch();
    put("b.vcf", "FN:Bob\n");
    EXPECT_EQ(book->load().size(), 2);
    EXPECT_THAT(rest(), IsEmpty());

    const ItemId ann = restart()["Ann"];
    fs::remove(file("a.vcf"));
    watch();
    EXPECT_THAT(rest(), ElementsAre(Pair(DeletedRemote, ann)));
}

TEST_F(ItemNoticeTest, ALinkedCardIsFollowedWhereItLives) {
    start();
    const fs::path target = home.root() / "elsewhere/card";
    write_file(target, card_text("UID:b\n"));
    fs::create_symlink(target, file("b.vcf"));
    EXPECT_THAT(take(1), ElementsAre(Key(CreatedRemote)));
    write_file(home.root() / "new", card_text("UID:b\nFN:Bob\n"));
    fs::rename(home.root() / "new", target);
    EXPECT_THAT(take(1), ElementsAre(Key(ChangedRemote)));
}

TEST_F(ItemNoticeTest, TheFolderMayComeGoAndBeReplaced) {
    const fs::path folder = home.root() / "not/yet/there";
    book.emplace(folder / "", home.home() / "ids");
    watch();
    EXPECT_THAT(book->load(), IsEmpty());
    write_file(folder / "a.vcf", card_text("UID:a\n"));
    const ItemId ann = take(1).at(0).second;

    fs::rename(folder, home.root() / "old");
    fs::rename(home.contacts(), folder);
    EXPECT_THAT(take(1), ElementsAre(Pair(ChangedRemote, ann)));
    fs::remove_all(home.root() / "not");
    EXPECT_THAT(take_in_time(1), ElementsAre(Pair(DeletedRemote, ann)));
    write_file(folder / "a.vcf", card_text("UID:a\n"));
    EXPECT_THAT(take(1), ElementsAre(Pair(CreatedRemote, ann)));
}

TEST_F(ItemNoticeTest, ADiskThatIsMountedOrUnmountedIsNoticed) {
    if (!allow_mounting()) GTEST_SKIP() << "this user may not mount";
    const ItemId ann = start();
    ASSERT_TRUE(mount_empty_disk());
    EXPECT_THAT(rest(), ElementsAre(Pair(DeletedRemote, ann)));
    ASSERT_TRUE(unmount_disk());
    EXPECT_THAT(take(1), ElementsAre(Pair(CreatedRemote, ann)));
}

TEST_F(ItemNoticeTest, NothingIsLostWhenTheEventQueueOverflows) {
    constexpr int kCards = 300;
    int queue_size = 0;
    std::ifstream("/proc/sys/fs/inotify/max_queued_events") >> queue_size;
    if (queue_size > 100'000) GTEST_SKIP() << "this system's queue takes too long to fill";
    const ItemId ann = start();
    std::unique_lock stall(gate);
    put("first.vcf", "FN:First\n");
    take(1);

    for (int i = 0; i <= queue_size; ++i) fs::permissions(file(i % 2 == 0 ? "a.vcf" : "first.vcf"), fs::perms(0600));
    for (int i = 0; i < kCards; ++i) put(std::to_string(i) + ".vcf", "FN:" + std::to_string(i) + "\n");
    fs::remove(file("a.vcf"));
    stall.unlock();
    // Each in its place, as the queue lost the order: Ann's card may be found gone before the queue is read to its end.
    const Notices notices = rest();
    EXPECT_THAT(notices, testing::Contains(Key(CreatedRemote)).Times(kCards));
    EXPECT_THAT(notices, testing::Contains(Pair(DeletedRemote, ann)));
}

} // namespace
} // namespace kivrel::platform
