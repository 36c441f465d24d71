/*
 * Applies random changes to a document and checks that its hints alone are enough to mirror its
 * lists. Each step makes one to three changes, delivers the notices, recomputes what the lists
 * should hold and compares them with a listener that edited its own copies hint by hint. The
 * copies agree only if each hint is sent when the document's list has taken in that change and no
 * later one. The changes come from a generator seeded by the test's parameter, so a failing run
 * can be repeated.
 */
#include <algorithm>
#include <random>

#include "contacts/model/document_fixture.h"
#include "support/phone_data.h"

namespace kivrel::contacts {
namespace {

using namespace std::chrono_literals;

/// What a screen shows of a contact.
std::u16string row(const ContactEntry* entry) {
    // A call may belong to no contact, in which case its row still needs a text to compare.
    if (entry == nullptr) return u"nobody";
    return entry->record.first_name + u"|" + entry->record.last_name + u"|" + entry->record.company;
}

// The contact is part of the row, so a call whose contact was renamed or deleted without a
// RecentChange shows up as a difference.
std::u16string row(const RecentCall& call) {
    return call.entry.number + u"|" + call.entry.label + u"|" + row(call.contact);
}

using Rows = std::vector<std::u16string>;

template <typename List>
Rows rows(const List& list) {
    Rows result;
    for (const auto& item : list) result.push_back(row(item));
    return result;
}

/// Keeps its own rows as the screens do: it looks at the Document only where a hint points.
struct Replayer : DocumentListener {
    void on_document_refresh(const DocumentHint& hint) override {
        const Document& document = *Document::get_instance();
        const int at = hint.index;
        switch (hint.change) {
            using enum DocumentChange;
        // A new order moves the rows of three lists, so they are copied anew here and, by falling
        // through, in the next case. The recent calls do not depend on it.
        case SortChange:
            sorted = rows(document.sorted());
            favorites = rows(document.favorites());
            [[fallthrough]];
        case FilterChange: filtered = rows(document.filtered()); break;
        // The index counts in the list after the insertion. With rows A and C and a hint at 1, the
        // document must already hold B there, or the wrong row is copied.
        case SortedAdd: sorted.insert(sorted.begin() + at, row(document.sorted().at(at))); break;
        // The row is gone from the document by now, so only the index is used, counted in the copy
        // before the removal.
        case SortedRemove: sorted.erase(sorted.begin() + at); break;
        case SortedChange: sorted.at(at) = row(document.sorted().at(at)); break;
        case FilteredAdd: filtered.insert(filtered.begin() + at, row(document.filtered().at(at))); break;
        case FilteredRemove: filtered.erase(filtered.begin() + at); break;
        case FilteredChange: filtered.at(at) = row(document.filtered().at(at)); break;
        case FavoriteAdd: favorites.insert(favorites.begin() + at, row(document.favorites().at(at))); break;
        case FavoriteRemove: favorites.erase(favorites.begin() + at); break;
        case FavoriteChange: favorites.at(at) = row(document.favorites().at(at)); break;
        case RecentAdd: recents.insert(recents.begin() + at, row(document.recents().at(at))); break;
        case RecentChange: recents.at(at) = row(document.recents().at(at)); break;
        default: break;
        }
        EXPECT_EQ(filtered.size(), document.filtered().size()) << "the list is ahead of its hints";
    }

    Rows sorted;
    Rows filtered;
    Rows favorites;
    Rows recents;
};

class HintReplayTest : public DocumentFixture, public testing::WithParamInterface<unsigned> {
protected:
    void do_something() {
        ContactRecord record = random_record();
        // Of twelve equally likely numbers, three add a contact, two update one, one deletes one,
        // and 11 alone reaches the default, a call.
        switch (below(12)) {
        case 0:
        case 1:
        case 2: std::ignore = store().add_contact(record); break;
        case 3:
        case 4: std::ignore = store().update_contact(record); break; // of a contact that may be gone
        case 5: std::ignore = document().delete_contact(record.oid); break;
        case 6:
        case 7: document().add_favorite(record.oid); break;
        case 8: document().remove_favorite(record.oid); break;
        case 9: document().set_filter_string(random_text(u"122233a", 6)); break;
        case 10: document().set_sorting(static_cast<Sorting>(below(3))); break;
        default: take_call();
        }
    }

    // Derives the lists again from the sorted one. The filtered list must match in order too, but
    // favourites only as a set, since a renamed one keeps its place until the next sort.
    void expect_consistent_lists() {
        const EntryList& sorted = document().sorted();
        EXPECT_TRUE(std::ranges::is_sorted(sorted, EntryOrder{document().sorting()}));
        EXPECT_EQ(sorted.size(), store().load_contacts().size());

        EntryList passing;
        EntryList starred;
        for (const ContactEntry* entry : sorted) {
            if (document().matches_filter(*entry).passes) passing.push_back(entry);
            if (entry->is_favorite) starred.push_back(entry);
        }
        EXPECT_EQ(document().filtered(), passing);
        EXPECT_THAT(document().favorites(), testing::UnorderedElementsAreArray(starred));
    }

    // The limit must not be zero, as the remainder would be undefined; the result runs from 0 to
    // limit - 1.
    std::size_t below(std::size_t limit) { return random_() % limit; }

private:
    /// Few letters and digits, so that names tie, filters match and numbers are shared.
    std::u16string random_text(std::u16string_view alphabet, std::size_t max_length) {
        std::u16string text(below(max_length + 1), u' ');
        for (char16_t& unit : text) unit = alphabet[below(alphabet.size())];
        return text;
    }

    ContactRecord random_record() {
        const EntryList& sorted = document().sorted();
        // Without contacts the id is 0, which also keeps below() from being called with an empty
        // list's size.
        return {
            sorted.empty() ? 0 : sorted[below(sorted.size())]->record.oid,
            random_text(u"aAbdÉ", 6),
            random_text(u"aBd", 2),
            random_text(u"ax", 1),
            {},
            {{ContactFieldKind::Mobile, random_text(u"123", 2)}, {ContactFieldKind::HomeTel, random_text(u"12", 2)}}};
    }

    void take_call() {
        // Each call is a minute later than the one before, so no two share a time. The numbers 11
        // to 13 can also come up as a contact's Mobile, and 11 and 12 as its HomeTel.
        last_call_ += 1min;
        test::append_call(home_.call_log(), {std::to_string(11 + below(3)), {}, last_call_});
        document().update_log();
    }

    std::mt19937 random_{GetParam()};
    platform::CallTime last_call_ = std::chrono::sys_days(2026y / 3 / 1);
};

TEST_P(HintReplayTest, AListenerThatFollowsOnlyTheHintsEndsWithTheDocumentsLists) {
    Replayer replayer;
    for (int step = 0; step < 150 && !HasFailure(); ++step) {
        SCOPED_TRACE(step);
        // Several changes at a time, so that notices arrive for contacts that have changed again or are gone.
        for (std::size_t changes = 1 + below(3); changes > 0; --changes) do_something();
        deliver();

        expect_consistent_lists();
        EXPECT_EQ(replayer.sorted, rows(document().sorted()));
        EXPECT_EQ(replayer.filtered, rows(document().filtered()));
        EXPECT_EQ(replayer.favorites, rows(document().favorites()));
        EXPECT_EQ(replayer.recents, rows(document().recents()));
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, HintReplayTest, testing::Values(1, 2, 3));

} // namespace
} // namespace kivrel::contacts
