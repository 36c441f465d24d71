/*
 * Tests how `Document` keeps its sorted and filtered lists, favourites and recent calls in step
 * with the store and the call log. Contacts change through the store, whose notices `deliver`
 * brings back, while calls enter through the database and `update_log`. After each step a test
 * compares the exact sequence of hints, the order of oids, or the contact and label that a call is
 * bound to. Hints add up until they are fetched, so a test that skips some must drain them first.
 */
#include <regex>

#include "contacts/model/document_fixture.h"
#include "support/phone_data.h"
#include "utility/registry.h"

namespace kivrel::contacts {
namespace {

using namespace std::chrono_literals;
using enum ContactFieldKind;
using enum DocumentChange;
using platform::ItemNotice;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class DocumentTest : public DocumentFixture {
protected:
    void log_call(const std::string& number) {
        // One minute later each time, so calls keep the order in which they are logged, and index
        // 0 of the recents is the oldest.
        last_call_ += 1min;
        test::append_call(home_.call_log(), {number, platform::CallDirection::Incoming, last_call_});
    }

    Hints take_call(const std::string& number) {
        log_call(number);
        document().update_log();
        return hints();
    }

    // Writes all three names: a last name or company that is left out is cleared, not kept.
    Hints rename(int oid, const char16_t* first_name, const char16_t* last_name = u"", const char16_t* company = u"") {
        EXPECT_TRUE(store().update_names({oid, first_name, last_name, company}));
        return deliver();
    }

    Hints set_field(int oid, const ContactField& field) {
        EXPECT_TRUE(store().update_field(oid, field));
        return deliver();
    }

    Hints remove(int oid) {
        EXPECT_TRUE(document().delete_contact(oid));
        return deliver();
    }

    /// Puts a card straight into the address book, whose files are read in the order of their names.
    void put_card(const std::string& uid, const std::string& lines) {
        test::write_file(home_.contacts() / (uid + ".vcf"), test::vcard(uid, lines));
    }

    // 0 when nobody has the name, the same value that `binding` gives for a call without a
    // contact.
    int oid_of(std::u16string_view first_name) {
        for (const ContactEntry* entry : document().sorted()) {
            if (entry->record.first_name == first_name) return entry->record.oid;
        }
        return 0;
    }

    /// The oid and the label that a call is bound to.
    std::pair<int, std::u16string> binding(int index) {
        // An index past the last call throws instead of reading beyond the list.
        const RecentCall& call = document().recents().at(index);
        return {call.contact != nullptr ? call.contact->record.oid : 0, call.entry.label};
    }

private:
    platform::CallTime last_call_ = std::chrono::sys_days(2026y / 3 / 1);
};

TEST_F(DocumentTest, LoadBindsCallsSilentlyAndThenSorts) {
    const int zoe = add(person(u"Zoe", u"Adams", u"", {{Mobile, u"+1 202 555-0100"}}));
    const int anna = add(person(u"Anna", u"Berg"));
    log_call("5550100");

    // No hint about a recent call appears, although the call is bound during the load. Zoe comes
    // first because the default order is by last name, Adams before Berg.
    EXPECT_EQ(restart(), (Hints{{LoadDone}, {SortChange}}));
    EXPECT_THAT(oids(document().filtered()), ElementsAre(zoe, anna));
    EXPECT_THAT(binding(0), Pair(zoe, u"Mobile"));
}

TEST_F(DocumentTest, SortsByTheModesKeysAndThenByItemId) {
    const int a = add(person(u"adam", u"Young", u"Mill"));
    const int b = add(person(u"Adam", u"Berg", u"Zinc"));
    const int c = add(person(u"Zoe", u"berg", u"Mill"));
    const int d = add(person(u"Émile"));
    const int twin = add(person(u"Émile"));
    // Ids need not grow in the order of addition, so the expected order is built from the smaller
    // and the larger one.
    const auto [e1, e2] = std::minmax(d, twin);
    // Namesakes whose companies come in the opposite order of their ids.
    const int ida = add(person(u"Ida", u"Lee", u"Zeta"));
    const int namesake = add(person(u"Ida", u"Lee", u"Zeta"));
    const auto [low, high] = std::minmax(ida, namesake);
    // The larger id gets the earlier company, so Acme before Zeta cannot be confused with the
    // order by id.
    rename(high, u"Ida", u"Lee", u"Acme");

    // Case does not count: Adam Berg precedes adam Young by last name alone. Ties go on to the
    // other names and end at the id, as with the two Émiles. These have neither last name nor
    // company, so É decides in each mode, and it sorts behind Z.
    const std::pair<Sorting, std::vector<int>> cases[] = {{Sorting::ByFirstName, {b, a, high, low, c, e1, e2}},
                                                          {Sorting::ByLastName, {b, c, high, low, a, e1, e2}},
                                                          {Sorting::ByCompany, {high, c, a, low, b, e1, e2}}};
    for (const auto& [sorting, expected] : cases) {
        document().set_sorting(sorting);
        EXPECT_EQ(oids(document().sorted()), expected);
        // The restart shows that the mode is stored and that sorting at the load gives the same
        // order as sorting on request.
        restart();
        EXPECT_EQ(oids(document().sorted()), expected);
    }
}

TEST_F(DocumentTest, AStoredSortingThatMakesNoSenseIsByLastName) {
    // Written straight to the registry, where the next start picks it up.
    reg_set_dword(uR"(HKEY_CURRENT_USER\Software\Brenmar\Quillbook)", u"Sorting", 3);
    restart();
    EXPECT_EQ(document().sorting(), Sorting::ByLastName);
}

TEST_F(DocumentTest, ListsChangeOnlyWhenTheNoticeComesBack) {
    take_call("5550100");
    ContactRecord record = person(u"Anna", u"", u"", {{Mobile, u"555 0100"}, {HomeTel, u"+1 555 0100"}});
    EXPECT_TRUE(store().add_contact(record));
    EXPECT_THAT(document().sorted(), IsEmpty());

    // Both fields match the call once spaces and +1 are set aside, so it is bound twice, with one
    // hint for each. The later field, HomeTel, keeps it.
    EXPECT_EQ(deliver(), (Hints{{SortedAdd, 0}, {FilteredAdd, 0}, {RecentChange, 0}, {RecentChange, 0}}));
    EXPECT_THAT(binding(0), Pair(record.oid, u"HomeTel"));
}

TEST_F(DocumentTest, ANewContactTakesOverTheCallsToItsNumbers) {
    const int anna = add(person(u"Anna", u"", u"", {{Mobile, u"111"}}));
    take_call("111");
    EXPECT_THAT(binding(0), Pair(anna, u"Mobile"));

    // The call was Anna's, but the contact that arrives later takes it over. Deleting Anna then
    // has to leave it with Bob.
    const int bob = add(person(u"Bob", u"", u"", {{CarTel, u"111"}}));
    EXPECT_THAT(binding(0), Pair(bob, u"CarTel"));

    EXPECT_TRUE(document().delete_contact(anna));
    deliver();
    EXPECT_THAT(binding(0), Pair(bob, u"CarTel")) << "the call is no longer Anna's to lose";
}

TEST_F(DocumentTest, AChangedContactStaysMovesOrCrossesTheFilter) {
    const int oid = add(person(u"Anna"));
    add(person(u"Bob"));
    add(person(u"Dora"));
    document().set_filter_string(u"2");
    // Drops the hints of the filter, which lets Anna and Bob through and holds Dora back.
    hints();
    const DocumentHint changed{ContactChange, 0, oid};

    // Ben still sorts before Bob, so index 0 merely changes. Carl sorts after Bob and is removed
    // at 0 and added at 1, counted after the removal. Dan keeps index 1 in the sorted list but
    // belongs to key 3, so the filtered list loses him. Al returns to both lists at 0.
    EXPECT_EQ(rename(oid, u"Ben"), (Hints{{SortedChange, 0}, {FilteredChange, 0}, changed}));
    EXPECT_EQ(rename(oid, u"Carl"),
              (Hints{{SortedRemove, 0}, {SortedAdd, 1}, {FilteredRemove, 0}, {FilteredAdd, 1}, changed}));
    EXPECT_EQ(rename(oid, u"Dan"), (Hints{{SortedChange, 1}, {FilteredRemove, 1}, changed}));
    EXPECT_EQ(rename(oid, u"Al"), (Hints{{SortedRemove, 1}, {SortedAdd, 0}, {FilteredAdd, 0}, changed}));
}

TEST_F(DocumentTest, AFavouriteWithCallsIsChangedAndRemovedInOrder) {
    add(person(u"Anna"));
    const int oid = add(person(u"Bob", u"", u"", {{Mobile, u"111"}}));
    document().add_favorite(oid);
    take_call("111");
    take_call("222");
    // The third call. Bob now has those at 0 and 2, and 222 between them belongs to nobody.
    EXPECT_EQ(take_call("111"), (Hints{{RecentAdd, 2}}));

    EXPECT_EQ(rename(oid, u"Bobby"), (Hints{{SortedChange, 1},
                                            {FilteredChange, 1},
                                            {ContactChange, 0, oid},
                                            {FavoriteChange, 0, oid},
                                            {RecentChange, 0},
                                            {RecentChange, 2}}));

    EXPECT_TRUE(document().delete_contact(oid));
    // The calls let go of the contact before its own removal is announced, so a listener to
    // `ContactRemove` finds no call that still points to it.
    EXPECT_EQ(deliver(), (Hints{{SortedRemove, 1},
                                {FilteredRemove, 1},
                                {RecentChange, 0},
                                {RecentChange, 2},
                                {FavoriteRemove, 0, oid},
                                {ContactRemove, 0, oid}}));
    EXPECT_EQ(document().find_contact_by_number(u"111"), nullptr);
    EXPECT_EQ(document().recents()[2].contact, nullptr);
}

TEST_F(DocumentTest, CallsAndLookUpsFollowAChangedNumber) {
    const int first = add(person(u"Anna", u"", u"", {{Mobile, u"111"}, {HomeTel, u"333"}}));
    const int second = add(person(u"Bob", u"", u"", {{Mobile, u"111"}}));
    // The calls get the indexes 0, 1 and 2 in this order.
    for (const char* number : {"111", "222", "333"}) take_call(number);
    EXPECT_THAT(binding(0), Pair(first, u"Mobile"));
    EXPECT_THAT(binding(2), Pair(first, u"HomeTel"));

    // One change moves two calls: 111 passes to Bob, the other owner of that number, and 222 goes
    // from nobody to Anna. 333 stays, since her HomeTel is untouched.
    set_field(first, {Mobile, u"222"});
    EXPECT_THAT(binding(0), Pair(second, u"Mobile"));
    EXPECT_THAT(binding(1), Pair(first, u"Mobile"));
    EXPECT_THAT(binding(2), Pair(first, u"HomeTel"));
    EXPECT_EQ(document().find_contact_by_number(u"111"), document().find_entry(second));
    EXPECT_EQ(document().find_contact_by_number(u"(22) 2"), document().find_entry(first));

    // A number that is newly set takes its calls over even from a contact that still has it, here
    // Anna's HomeTel.
    set_field(second, {CarTel, u"333"});
    EXPECT_THAT(binding(2), Pair(second, u"CarTel"));
}

TEST_F(DocumentTest, ACallsLabelFollowsItsNumberToAnotherField) {
    const int oid = add(person(u"Anna", u"", u"", {{Mobile, u"111"}, {HomeTel, u"222"}}));
    take_call("111");
    EXPECT_THAT(binding(0), Pair(oid, u"Mobile"));

    // Emptying Mobile and filling HomeTel happens in one update, so the call never loses its
    // contact and a single `RecentChange` reports the new label.
    ContactRecord moved = person(u"Anna", u"", u"", {{Mobile, u""}, {HomeTel, u"111"}});
    moved.oid = oid;
    EXPECT_TRUE(store().update_contact(moved));
    EXPECT_EQ(deliver(), (Hints{{SortedChange, 0}, {FilteredChange, 0}, {ContactChange, 0, oid}, {RecentChange, 0}}));
    EXPECT_THAT(binding(0), Pair(oid, u"HomeTel"));

    set_field(oid, {Mobile, u"111"});
    EXPECT_THAT(binding(0), Pair(oid, u"HomeTel")) << "a label stays while its field has the number";
}

TEST_F(DocumentTest, ACallIsBoundThroughAnyPhoneFieldMobilesFirstFromTheStart) {
    put_card("1", "N:;Anna;;;\r\nTEL;TYPE=HOME:+1 555 0111\r\n");
    put_card("2", "N:;Bob;;;\r\nTEL;TYPE=WORK:555 0111\r\nTEL;TYPE=HOME:555 0222\r\n");
    put_card("3", "N:;Carl;;;\r\nTEL;TYPE=CELL:555 0222\r\n");
    put_card("4", "N:;Dora;;;\r\nTEL;TYPE=CELL:555 0333\r\nTEL;TYPE=HOME:555 0333\r\n");
    put_card("5", "N:;Eve;;;\r\nTEL;TYPE=CAR:555 0444\r\nTEL;TYPE=WORK:555 0444\r\nTEL;TYPE=PAGER:555 0555\r\n");
    put_card("6", "N:;Finn;;;\r\nTEL;TYPE=HOME:0142\r\n");
    const std::pair<const char*, std::pair<const char16_t*, const char16_t*>> cases[] = {
        {"5550111", {u"Anna", u"HomeTel"}},    // the first card with the number
        {"5550222", {u"Carl", u"Mobile"}},     // a mobile goes before any other phone
        {"5550333", {u"Dora", u"Mobile"}},     // and before the same contact's other phone
        {"5550444", {u"Eve", u"BusinessTel"}}, // the first of the contact's fields with it
        {"5550555", {nullptr, u""}},           // a pager cannot be called back
        {"0142", {u"Finn", u"HomeTel"}},       // a short number keeps all its digits,
        {"142", {nullptr, u""}},               // its leading zero too
    };
    // Each number is called once before the restart and once after it. The first seven calls are
    // bound by the load and the other seven by `update_log`, and both ways must agree.
    for (const auto& [number, owner] : cases) log_call(number);
    restart();
    for (const auto& [number, owner] : cases) take_call(number);

    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& [number, owner] = cases[i];
        const auto expected = Pair(owner.first != nullptr ? oid_of(owner.first) : 0, owner.second);
        EXPECT_THAT(binding(static_cast<int>(i)), expected) << number << " at the start";
        // The second round follows directly behind the first, so call i has its twin at i + 7.
        EXPECT_THAT(binding(static_cast<int>(i + std::size(cases))), expected) << number << " as it came";
    }
    // Anna's number is a HomeTel: it binds calls, but this look-up does not find it.
    EXPECT_EQ(document().find_contact_by_number(u"5550111"), nullptr) << "only a mobile opens a card";
    EXPECT_EQ(document().find_contact_by_number(u"5550333"), document().find_entry(oid_of(u"Dora")));
}

TEST_F(DocumentTest, ACallThatLosesItsContactGoesToTheNumbersNextOwner) {
    const int anna = add(person(u"Anna", u"", u"", {{HomeTel, u"111"}}));
    const int bob = add(person(u"Bob", u"", u"", {{BusinessTel, u"111"}}));
    const int carl = add(person(u"Carl", u"", u"", {{Mobile, u"111"}}));
    const int dora = add(person(u"Dora", u"", u"", {{Mobile, u"111"}}));
    take_call("111");
    // Anna and Bob were added earlier, yet Carl is the first whose Mobile has the number.
    EXPECT_THAT(binding(0), Pair(carl, u"Mobile"));

    EXPECT_EQ(remove(carl),
              (Hints{{SortedRemove, 2}, {FilteredRemove, 2}, {RecentChange, 0}, {ContactRemove, 0, carl}}));
    EXPECT_THAT(binding(0), Pair(dora, u"Mobile")) << "mobiles first";
    // With both mobiles gone, the remaining phones follow in order of addition: Anna, and Bob once
    // her number becomes 999. When he is removed too, the call is left without a contact and
    // without a label.
    set_field(dora, {Mobile, u""});
    EXPECT_THAT(binding(0), Pair(anna, u"HomeTel"));
    EXPECT_EQ(set_field(anna, {HomeTel, u"999"}),
              (Hints{{SortedChange, 0}, {FilteredChange, 0}, {ContactChange, 0, anna}, {RecentChange, 0}}));
    EXPECT_THAT(binding(0), Pair(bob, u"BusinessTel"));
    remove(bob);
    EXPECT_THAT(binding(0), Pair(0, u""));
}

// Reduced to digits, these numbers and the field "ask her" are all empty, and empty must not equal
// empty. One call comes before the contact and one after it, so both ways of binding are covered.
TEST_F(DocumentTest, NumbersWithoutDigitsMatchNothing) {
    take_call("anonymous");
    add(person(u"Anna", u"", u"", {{Mobile, u"ask her"}}));
    take_call("sip:bob@example.org");

    EXPECT_THAT(binding(0), Pair(0, u""));
    EXPECT_THAT(binding(1), Pair(0, u""));
    EXPECT_EQ(document().find_contact_by_number(u""), nullptr);
}

TEST_F(DocumentTest, ACreatedContactIsListedAtOnceAsItWasStored) {
    const ContactEntry* entry =
        document().create_contact(person(u"Anna", u"", u"", {{Mobile, u""}, {HomeTel, u"1\x01"}})).value_or(nullptr);
    ASSERT_NE(entry, nullptr);
    // The entry holds what the store kept: the empty Mobile is gone, and so is the control
    // character behind the 1.
    EXPECT_THAT(entry->record.fields, ElementsAre(testing::FieldsAre(HomeTel, u"1")));
    EXPECT_THAT(oids(document().sorted()), ElementsAre(entry->record.oid));
    // Asked for without `deliver`, so the lists changed within the call itself. The store's own
    // notice comes later and finds the contact held, which turns it into a change.
    EXPECT_EQ(hints(), (Hints{{SortedAdd, 0}, {FilteredAdd, 0}}));
    EXPECT_EQ(deliver(), (Hints{{SortedChange, 0}, {FilteredChange, 0}, {ContactChange, 0, entry->record.oid}}));
}

TEST_F(DocumentTest, ACreatedNoticeForAHeldContactIsAChange) {
    const int oid = add(person(u"Anna"));
    // A second notice of creation must not list the contact twice.
    EXPECT_EQ(send(ItemNotice::CreatedRemote, oid),
              (Hints{{SortedChange, 0}, {FilteredChange, 0}, {ContactChange, 0, oid}}));
}

TEST_F(DocumentTest, NoticesForUnknownItemsChangeNothing) {
    // No contact has this oid, so nothing can be read, changed or removed for it.
    for (const auto notice : {ItemNotice::ChangedRemote, ItemNotice::CreatedRemote, ItemNotice::DeletedRemote}) {
        EXPECT_THAT(send(notice, 4711), IsEmpty());
    }
}

TEST_F(DocumentTest, ACardThatWasUnreadableAtItsCreatedNoticeIsListedAtItsNextChange) {
    ContactRecord record = person(u"Anna");
    // Not delivered: the contact is stored but not yet listed when the notice below is sent by
    // hand.
    EXPECT_TRUE(store().add_contact(record));
    // The address book holds this one card, so the first file found is the right one.
    const std::filesystem::path card = *std::filesystem::directory_iterator(home_.contacts());
    const std::string bytes = test::read_file(card);
    test::write_file(card, "BEGIN:VC");
    EXPECT_THAT(send(ItemNotice::CreatedRemote, record.oid), IsEmpty());

    test::write_file(card, bytes);
    // A change to a contact that is not held counts as an addition, which makes up for the notice
    // that found the card unreadable.
    EXPECT_EQ(send(ItemNotice::ChangedRemote, record.oid), (Hints{{SortedAdd, 0}, {FilteredAdd, 0}}));
}

TEST_F(DocumentTest, TheLogTimesEachStepOfTheLoadTheFilterAndANotice) {
    const int oid = add(person(u"Anna"));
    // Logged before the log is switched on, so that the load has one call to count and the later
    // update meets a call that it knows.
    take_call("111");
    test::enable_log();
    restart();
    document().set_filter_string(u"2");
    take_call("222");
    rename(oid, u"Anne");
    EXPECT_TRUE(document().delete_contact(oid));
    deliver();
    add(person(u"Bob"));
    EXPECT_EQ(
        std::regex_replace(test::read_log(), std::regex("[0-9]+\\.[0-9]{6}\n"), "S\n"),
        "load_contacts() c=1 t=S\nload_favorites() t=S\nupdate_log() c=1 t=S\nload_done() t=S\nset_sorting() t=S\n"
        "set_filter_string() - 1 = S\nset_filter_string() - 2 = S\nset_filter_string() - 3 = S\n"
        "set_filter_string() - 4 = S\nset_filter_string() - 5 = S\nCallLog::Impl::run Exisitng call found, break\n"
        "Document::on_contact_changed()\nDocument::on_contact_changed() 6 = S\nPIM_ITEM_CHANGED_LOCAL = S\n"
        "Document::on_contact_removed()\nPIM_ITEM_DELETED_LOCAL = S\nPIM_ITEM_CREATED_LOCAL = S\n");
}

// Four calls hold three distinct numbers for two contacts, so 333 is left over and its call stays
// unbound. Bob's earlier 999 is overwritten, and a number is stored as the call has it, brackets
// included.
TEST_F(DocumentTest, BindContactsDealsOutTheDistinctNumbersInOrder) {
    const int bob = add(person(u"Bob", u"", u"", {{Mobile, u"999"}}));
    const int anna = add(person(u"Anna"));
    for (const char* number : {"222", "(111)", "(111)", "333"}) take_call(number);

    document().bind_contacts();
    // The new numbers go through the store, so the entries and the bindings show them after the
    // notices are delivered.
    deliver();
    EXPECT_THAT(document().find_entry(anna)->record.fields, ElementsAre(testing::FieldsAre(Mobile, u"(111)")));
    EXPECT_THAT(document().find_entry(bob)->record.fields, ElementsAre(testing::FieldsAre(Mobile, u"222")));
    EXPECT_THAT(binding(0), Pair(bob, u"Mobile"));
    EXPECT_THAT(binding(1), Pair(anna, u"Mobile"));
    EXPECT_THAT(binding(3), Pair(0, u""));
}

TEST_F(DocumentTest, BindContactsLeavesTheContactsPastTheLastNumberAlone) {
    const int anna = add(person(u"Anna"));
    const int bob = add(person(u"Bob"));
    take_call("111");

    document().bind_contacts();
    deliver();
    EXPECT_THAT(document().find_entry(anna)->record.fields, ElementsAre(testing::FieldsAre(Mobile, u"111")));
    // Bob gets no field at all, not even an empty one.
    EXPECT_THAT(document().find_entry(bob)->record.fields, IsEmpty());
}

} // namespace
} // namespace kivrel::contacts
