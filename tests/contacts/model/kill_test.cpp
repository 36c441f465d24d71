/*
 * Kills a process that saves without pause and checks that each file left behind is complete. The
 * bytes of both states are collected first by saving each once; after a kill, what lies on disk
 * must be among them. A fresh document then has to load the same contacts and first favourite as
 * before.
 */
#include <random>
#include <set>
#include <thread>

#include "document_fixture.h"
#include "support/child_process.h"
#include "support/phone_data.h"
#include "support/wait.h"

namespace kivrel::contacts {
namespace {

namespace fs = std::filesystem;

constexpr int kKills = 40;
constexpr int kContacts = 3;

// Being a set, it counts files with equal bytes once, so a size check on it also needs the files
// to differ.
std::set<std::string> contents(const fs::path& folder, const fs::path& extension) {
    std::set<std::string> files;
    for (const fs::path& file : fs::directory_iterator(folder)) {
        if (file.extension() == extension) files.insert(test::read_file(file));
    }
    return files;
}

/// Takes one card and the favourites to the first or the second of two states.
void save(Document& document, int state) {
    // Toggles the last contact only. The first one keeps the star given at the start, so the
    // favourites are not empty when run() takes their first entry.
    const int oid = document.sorted().back()->record.oid;
    std::ignore = document.store().update_field(oid, {ContactFieldKind::JobTitle, state == 0 ? u"Cook" : u"Captain"});
    if (state == 0) {
        document.add_favorite(oid);
    } else {
        document.remove_favorite(oid);
    }
}

TEST(Kill, InTheMiddleOfSavingLeavesEveryFileOldOrNewAndNoHeapOfTemporaries) {
    const test::ScratchHome home;
    const platform::ManualClock clock; // so that each state is always the same bytes
    test::write_sample_contacts(home.contacts(), kContacts);
    const auto files = [&] {
        auto all = contents(home.contacts(), ".vcf");
        all.merge(contents(home.program_folder(), ".dat"));
        return all;
    };
    const auto run = [](auto use) {
        Document document;
        document.load();
        use(document);
        return std::pair(oids(document.sorted()), document.favorites().at(0)->record.oid);
    };

    const auto ids = run([](Document& document) { document.add_favorite(document.sorted().front()->record.oid); });
    std::set<std::string> whole;
    for (const int state : {0, 1}) {
        run([&](Document& document) { save(document, state); });
        whole.merge(files());
    }

    std::mt19937 random(1);
    for (int kill = 0; kill < kKills && !HasFailure(); ++kill) {
        const auto written = fs::last_write_time(home.contacts());
        const test::ChildProcess saver([&] {
            run([](Document& document) {
                // The loop has no end; only the kill stops it.
                for (int state = 0;; state = 1 - state) save(document, state);
            });
        });
        // Waits for the first save to reach the folder, then up to 9,999 microseconds more, so
        // that kills fall at different points of later saves.
        EXPECT_TRUE(test::eventually([&] { return fs::last_write_time(home.contacts()) != written; }));
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 10'000));
        saver.kill();

        EXPECT_THAT(files(), testing::AllOf(testing::SizeIs(kContacts + 1), testing::IsSubsetOf(whole)));
        // One file more than the cards is allowed, the temporary of the save that was cut off;
        // temporaries that pile up over the kills would exceed it.
        EXPECT_LE(std::distance(fs::directory_iterator(home.contacts()), {}), kContacts + 1);
        EXPECT_EQ(run([](Document& /*document*/) {}), ids);
    }
}

} // namespace
} // namespace kivrel::contacts
