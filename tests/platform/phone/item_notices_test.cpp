#include <fstream>
#include <mutex>
#include <thread>

#include "platform/phone/address_book_fixture.h"
#include "support/wait.h"

namespace kivrel::platform {
namespace {

namespace fs = std::filesystem;
using enum ItemNotice;
using test::card_text;
using test::Values;
using test::write_file;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;
using testing::Pair;

class ItemNoticeTest : public test::AddressBookFixture {
protected:
    using Notices = std::vector<std::pair<ItemNotice, ItemId>>;
    using Clock = std::chrono::steady_clock;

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

    /// Every notice still to come. Deletions are told last and in order, so one more deletion marks the end.
    Notices rest() {
        const ItemId marker = book->add(Values{{PropertyId::JobTitle, u"Marker"}}).value_or(0);
        for (const auto& entry : fs::directory_iterator(home.contacts())) {
            if (test::read_file(entry).find("Marker") != std::string::npos) fs::remove(entry);
        }
        Notices notices;
        while (std::ranges::count(notices, std::pair(DeletedRemote, marker)) == 0 && !HasFailure()) {
            std::ranges::copy(take(1), std::back_inserter(notices));
        }
        std::erase_if(notices, [&](const auto& notice) { return notice.second == marker; });
        return notices;
    }

    /// Checks that a rewrite which had the card away or cut short for `away` was told as one change. A test that
    /// stalled for longer than the book waits for a card deleted it instead, and wrote it again: that is told as two
    /// notices.
    void expect_one_change(ItemId& id, Clock::duration away) {
        Notices notices = take(1);
        if (away < AddressBook::kRewriteGrace || notices.empty() || notices.front() != std::pair(DeletedRemote, id)) {
            EXPECT_THAT(notices, ElementsAre(Pair(ChangedRemote, id)));
            return;
        }
        if (notices.size() == 1) std::ranges::copy(take(1), std::back_inserter(notices));
        EXPECT_THAT(notices, ElementsAre(Pair(DeletedRemote, id), Key(CreatedRemote)));
        id = notices.back().second;
    }

    /// At most how long the card is away while `rewrite` runs.
    static Clock::duration away_while(const std::function<void()>& rewrite) {
        const Clock::time_point began = Clock::now();
        rewrite();
        return Clock::now() - began;
    }

    /// While a test holds it, the watcher is stuck after its next notice.
    std::mutex gate;

private:
    std::mutex mutex_;
    Notices notices_;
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
    ItemId ann = start();
    const fs::path finished = home.root() / "finished";
    const std::vector<std::function<Clock::duration(const std::string&)>> rewrites{
        [&](const std::string& text) { return away_while([&] { write_file(file("a.vcf"), text); }); },
        [&](const std::string&) {
            fs::rename(finished, file("a.vcf"));
            return Clock::duration();
        },
        [&](const std::string&) {
            return away_while([&] {
                fs::remove(file("a.vcf"));
                fs::create_hard_link(finished, file("a.vcf"));
            });
        },
        [&](const std::string& text) {
            return away_while([&] { // as a program that takes its time, longer than the watcher gathers changes
                fs::remove(file("a.vcf"));
                std::this_thread::sleep_for(std::chrono::milliseconds(150));
                write_file(file("a.vcf"), text);
            });
        },
        [&](const std::string& text) {
            return away_while([&] {
                fs::rename(file("a.vcf"), file("a.vcf~"));
                write_file(file("a.vcf"), text);
            });
        },
        [&](const std::string& text) {
            return away_while([&] { // in place, and slowly
                write_file(file("a.vcf"), text.substr(0, 20));
                std::this_thread::sleep_for(std::chrono::milliseconds(150));
                std::ofstream(file("a.vcf"), std::ios::app) << text.substr(20);
            });
        },
        [&](const std::string& text) {
            return away_while([&] {
                fs::remove(file("a.vcf"));
                write_file(file("b.vcf"), text);
            });
        },
    };
    for (std::size_t i = 0; i < rewrites.size(); ++i) {
        SCOPED_TRACE(i);
        const std::string text = card_text("UID:a\nFN:Ann\nTEL:" + std::to_string(i) + "\n");
        fs::remove(finished);
        write_file(finished, text);
        expect_one_change(ann, rewrites[i](text));
    }
    fs::rename(file("b.vcf"), file("c.vcf"));
    fs::permissions(file("c.vcf"), fs::perms(0600));
    EXPECT_THAT(rest(), IsEmpty());
}

TEST_F(ItemNoticeTest, ACardLeftCutShortIsDeletedAfterAWhileAndComesBackWhenWhole) {
    const ItemId ann = start();
    const std::string text = test::read_file(file("a.vcf"));
    const Clock::time_point cut = Clock::now();
    write_file(file("a.vcf"), text.substr(0, 20)); // as a writer that was killed leaves it
    EXPECT_THAT(take(1), ElementsAre(Pair(DeletedRemote, ann)));
    EXPECT_GE(Clock::now() - cut, AddressBook::kRewriteGrace);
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
    EXPECT_THAT(take(2), ElementsAre(Pair(CreatedRemote, testing::Ne(ann)), Pair(DeletedRemote, ann)));
    write_file(file("a.vcf"), "no card");
    EXPECT_THAT(take(1), ElementsAre(Key(DeletedRemote)));
}

TEST_F(ItemNoticeTest, NoChangeFallsBetweenWatchingAndLoading) {
    watch();
    put("b.vcf", "FN:Bob\n");
    EXPECT_EQ(book->load().size(), 2);
    EXPECT_THAT(rest(), IsEmpty());

    const ItemId ann = restart()["Ann"];
    fs::remove(file("a.vcf"));
    watch();
    EXPECT_THAT(take(1), ElementsAre(Pair(DeletedRemote, ann)));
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
    ItemId ann = take(1).at(0).second;

    const Clock::duration away = away_while([&] {
        fs::rename(folder, home.root() / "old");
        fs::rename(home.contacts(), folder);
    });
    expect_one_change(ann, away);
    fs::remove_all(home.root() / "not");
    EXPECT_THAT(take(1), ElementsAre(Pair(DeletedRemote, ann)));
    write_file(folder / "a.vcf", card_text("UID:a\n"));
    EXPECT_THAT(take(1), ElementsAre(Pair(CreatedRemote, ann)));
}

TEST_F(ItemNoticeTest, ADiskThatIsMountedOrUnmountedIsNoticed) {
    if (!allow_mounting()) GTEST_SKIP() << "this user may not mount";
    const ItemId ann = start();
    ASSERT_TRUE(mount_empty_disk());
    EXPECT_THAT(take(1), ElementsAre(Pair(DeletedRemote, ann)));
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
    const Notices notices = take(kCards + 1);
    EXPECT_THAT(notices, testing::Contains(Key(CreatedRemote)).Times(kCards));
    EXPECT_THAT(notices, testing::Contains(Pair(DeletedRemote, ann)));
}

} // namespace
} // namespace kivrel::platform
