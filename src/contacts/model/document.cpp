/*
 * Holds the contacts by oid and keeps the lists, the number index, the favourites and the recent
 * calls in step with them. After load has filled these, changes arrive through on_contact_added,
 * on_contact_changed and on_contact_removed, which pass them on to the parts concerned. The lists
 * point at the entries held here, so an entry must leave them before it is erased. create_contact
 * adds its entry at once, while bind_contacts only writes to the store and leaves the entries to
 * the notices.
 */
#include "contacts/model/document.h"

#include <set>
#include <utility>

#include "contacts/model/phone_key.h"
#include "platform/phone/dialler.h"
#include "utility/log.h"
#include "utility/stopwatch.h"

namespace kivrel::contacts {
namespace {

constexpr std::u16string_view kKeypadPath = uR"(%app_path%\keyboard.txt)";

} // namespace

Document::Document() : lists_(listeners_, stored_sorting(), DialPadFilter(KeyValueFile(kKeypadPath))) {
    platform::provide_dialler();
}

void Document::load() {
    Stopwatch stopwatch;
    load_contacts();
    get_log() << "load_contacts() c=" << contacts_.size() << " t=" << stopwatch.lap() << "\n";
    // Favourites are looked up by oid among the contacts, which must be loaded by now.
    favorites_.load_favorites([this](int oid) { return find_mutable_entry(oid); });
    get_log() << "load_favorites() t=" << stopwatch.lap() << "\n";
    update_log();
    get_log() << "update_log() c=" << recents().size() << " t=" << stopwatch.lap() << "\n";
    // Until here on_call_added only files its calls; from now on it also notifies.
    loaded_ = true;
    listeners_.notify_listeners({DocumentChange::LoadDone});
    get_log() << "load_done() t=" << stopwatch.lap() << "\n";
    // The load only handed the entries over in the book's order; this sort orders them and builds
    // the filtered list.
    set_sorting(sorting());
    get_log() << "set_sorting() t=" << stopwatch.lap() << "\n";
}

const ContactEntry* Document::find_entry(int oid) const {
    const auto found = contacts_.find(oid);
    return found != contacts_.end() ? &found->second : nullptr;
}

const ContactEntry* Document::find_contact_by_number(std::u16string_view number) const {
    return numbers_.find(phone_key(number));
}

void Document::set_sorting(Sorting sorting) {
    lists_.sort(sorting);
    favorites_.sort({sorting});
    store_sorting(sorting);
    // Sent last, when the lists and the favourites both have the new order.
    listeners_.notify_listeners({DocumentChange::SortChange});
}

void Document::add_favorite(int oid) {
    if (ContactEntry* entry = find_mutable_entry(oid)) favorites_.add(*entry, {sorting()});
}

void Document::remove_favorite(int oid) {
    if (ContactEntry* entry = find_mutable_entry(oid)) favorites_.remove(*entry);
}

platform::WriteResult<const ContactEntry*> Document::create_contact(ContactRecord record) {
    if (const ChangeResult added = store_.add_contact(record); !added) return *added.failure();
    // add_contact has set the oid. The contact is read back to get it as the book holds it; if
    // that fails, the record as given is used. The book's later notice then finds the entry
    // present and updates it.
    on_contact_added(store_.read_contact(record.oid).value_or(record));
    return find_entry(record.oid);
}

void Document::bind_contacts() {
    std::set<std::u16string> numbers;
    for (const RecentCall& call : recents()) numbers.insert(call.entry.number);

    auto entry = sorted().begin();
    // Pairs the distinct numbers, in string order, with the contacts in list order until either
    // runs out: three numbers and five contacts change the first three contacts.
    for (auto number = numbers.begin(); number != numbers.end() && entry != sorted().end(); ++number, ++entry) {
        // A copy, so that the held record still agrees with its sort keys and its place in the
        // lists.
        ContactRecord record = (*entry)->record;
        record.find_or_add_field(ContactFieldKind::Mobile).value = *number;
        std::ignore = store_.update_contact(record); // a developer's command, which says nothing
    }
}

void Document::on_contact_added(ContactRecord record) {
    // A contact made during the load has been read by it as well, and `create_contact` does not wait for the notice.
    if (ContactEntry* held = find_mutable_entry(record.oid)) {
        change_entry(*held, std::move(record));
        return;
    }
    ContactEntry& entry = create_entry(std::move(record));
    lists_.insert_contact(entry);
    favorites_.on_contact_added(entry, {sorting()});
    recents_.on_contact_added(entry);
}

void Document::on_contact_changed(int oid) {
    get_log() << "Document::on_contact_changed()\n";
    const Stopwatch stopwatch;
    ContactEntry* entry = find_mutable_entry(oid);
    if (entry == nullptr) return;
    // If the contact cannot be read now, it keeps its record, and the listeners are notified all
    // the same.
    change_entry(*entry, store_.read_contact(oid).value_or(entry->record));
    get_log() << "Document::on_contact_changed() 6 = " << stopwatch.elapsed() << "\n";
}

void Document::on_contact_removed(int oid, Removal removal) {
    get_log() << "Document::on_contact_removed()\n";
    ContactEntry* entry = find_mutable_entry(oid);
    if (entry == nullptr) return;
    remove_from_lists(*entry);
    // A vanished card may come back, so its favourite is set aside rather than removed.
    if (removal == Removal::Deleted) {
        favorites_.remove(*entry);
    } else {
        favorites_.set_aside(*entry);
    }
    // `entry` dangles from here on, so the notice carries the oid.
    contacts_.erase(oid);
    listeners_.notify_listeners({DocumentChange::ContactRemove, 0, oid});
}

void Document::on_call_added(const CallLogEntry& call) {
    const RecentCall& recent = recents_.append(call);
    if (loaded_) listeners_.notify_listeners({DocumentChange::RecentAdd, recent.index});
}

void Document::load_contacts() {
    std::vector<ContactRecord> records = store_.load_contacts();
    contacts_.reserve(records.size());
    numbers_.reserve(records.size());
    EntryList entries;
    entries.reserve(records.size());
    for (ContactRecord& record : records) entries.push_back(&create_entry(std::move(record)));
    lists_.assign(std::move(entries));
}

ContactEntry* Document::find_mutable_entry(int oid) {
    // The entries are not const themselves; find_entry merely adds the const that is cast away
    // here.
    return const_cast<ContactEntry*>(find_entry(oid));
}

ContactEntry& Document::create_entry(ContactRecord record) {
    // Takes the oid before the record is moved from. An oid not yet held gets a new entry.
    ContactEntry& entry = contacts_[record.oid];
    entry.record = std::move(record);
    entry.compute_sort_keys();
    numbers_.add_numbers(entry);
    return entry;
}

void Document::change_entry(ContactEntry& entry, ContactRecord record) {
    // The old numbers can be taken out only while the entry still has its old record; the new ones
    // go in once it is replaced. The recent calls are given both records.
    numbers_.remove_numbers(entry);
    const ContactRecord former = lists_.replace_record(entry, std::move(record));
    numbers_.add_numbers(entry);
    listeners_.notify_listeners({DocumentChange::ContactChange, 0, entry.record.oid});
    favorites_.on_contact_changed(entry);
    recents_.on_contact_changed(entry, former);
}

void Document::remove_from_lists(const ContactEntry& entry) {
    // The lists search by the entry's sort keys, which must still be those it was listed with.
    lists_.remove_contact(entry);
    numbers_.remove_numbers(entry); // so that its calls find the number's next owner
    recents_.on_contact_removed(entry);
}

} // namespace kivrel::contacts
