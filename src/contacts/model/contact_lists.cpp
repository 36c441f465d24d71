/*
 * Keeps the sorted and the filtered list in step as contacts come, go and change, and tells the
 * listeners of each step with its index. Places are found by binary search, so a listed entry's
 * sort keys may change only inside replace_record, which looks the places up beforehand. The name
 * starts run parallel to the sorted list, so that a new filter can reject contacts without reading
 * their records.
 */
#include "contacts/model/contact_lists.h"

#include <algorithm>
#include <utility>

#include "utility/log.h"
#include "utility/stopwatch.h"

namespace kivrel::contacts {
namespace {

// Needs the list sorted by the entry's present keys, and an order that ranks no two entries equal:
// the search stops at the first entry that does not come before this one, and if that is another
// entry the result is empty.
std::optional<int> index_in(const EntryList& list, const ContactEntry& entry, EntryOrder order) {
    const auto found = std::ranges::lower_bound(list, &entry, order);
    if (found == list.end() || *found != &entry) return std::nullopt;
    return static_cast<int>(found - list.begin());
}

/// Whether the entry at `index` is still in order with its neighbours.
bool is_in_place(const EntryList& list, int index, EntryOrder order) {
    return (index == 0 || order(list[index - 1], list[index])) &&
           (index + 1 == std::ssize(list) || order(list[index], list[index + 1]));
}

} // namespace

ContactLists::ContactLists(const DocumentListeners& listeners, Sorting sorting, DialPadFilter filter)
    : listeners_(listeners), order_{sorting}, filter_(std::move(filter)) {}

void ContactLists::assign(EntryList entries) {
    sorted_ = std::move(entries);
}

void ContactLists::sort(Sorting sorting) {
    order_ = {sorting};
    order_.sort(sorted_);
    starts_.resize(sorted_.size());
    // The starts follow the new order and must be ready before passing_entries reads them by
    // index.
    std::ranges::transform(sorted_, starts_.begin(), name_starts, &ContactEntry::record);
    filtered_ = passing_entries();
}

void ContactLists::set_filter_string(std::u16string_view text) {
    if (text.empty() && filter_.empty()) return;
    OutputStream& log = get_log();
    Stopwatch stopwatch;
    const auto log_step = [&](int step) {
        log << "set_filter_string() - " << step << " = " << stopwatch.lap() << "\n";
    };

    std::vector<std::u16string> words = split_filter_words(text);
    log_step(1);
    filter_.set_words(std::move(words));
    log_step(2);
    EntryList passing = passing_entries();
    log_step(3);
    filtered_ = std::move(passing);
    log_step(4);
    // This notice carries the size of the new list, not an index.
    notify(DocumentChange::FilterChange, static_cast<int>(filtered_.size()));
    log_step(5);
}

void ContactLists::insert_contact(const ContactEntry& entry) {
    insert_sorted(entry);
    if (filter_.match(entry.record).passes) insert_filtered(entry);
}

void ContactLists::remove_contact(const ContactEntry& entry) {
    // A contact must be in the sorted list, or `value` throws; the filtered list may well lack it.
    erase_sorted(index_in(sorted_, entry, order_).value());
    if (const auto index = index_in(filtered_, entry, order_)) erase_filtered(*index);
}

ContactRecord ContactLists::replace_record(ContactEntry& entry, ContactRecord record) {
    // Both places are looked up while the entry still has the keys by which the lists are ordered;
    // after the swap the search could miss it.
    const int sorted_index = index_in(sorted_, entry, order_).value();
    const std::optional<int> filtered_index = index_in(filtered_, entry, order_);
    std::swap(entry.record, record);
    entry.compute_sort_keys();
    reposition_in_sorted(entry, sorted_index);
    reposition_in_filtered(entry, filtered_index);
    return record;
}

EntryList ContactLists::passing_entries() const {
    if (filter_.empty()) return sorted_;
    EntryList passing;
    for (std::size_t i = 0; i < sorted_.size(); ++i) {
        if (filter_.passes(starts_[i], sorted_[i]->record)) passing.push_back(sorted_[i]);
    }
    return passing;
}

void ContactLists::insert_sorted(const ContactEntry& entry) {
    const int index = order_.insert(sorted_, entry);
    starts_.insert(starts_.begin() + index, name_starts(entry.record));
    notify(DocumentChange::SortedAdd, index);
}

void ContactLists::erase_sorted(int index) {
    sorted_.erase(sorted_.begin() + index);
    starts_.erase(starts_.begin() + index);
    notify(DocumentChange::SortedRemove, index);
}

void ContactLists::reposition_in_sorted(const ContactEntry& entry, int index) {
    if (is_in_place(sorted_, index, order_)) {
        starts_[index] = name_starts(entry.record);
        notify(DocumentChange::SortedChange, index);
        return;
    }
    // If the first of three entries now ranks last, this reports a removal at 0 and then an
    // addition at 2, an index counted after the removal.
    erase_sorted(index);
    insert_sorted(entry);
}

void ContactLists::insert_filtered(const ContactEntry& entry) {
    notify(DocumentChange::FilteredAdd, order_.insert(filtered_, entry));
}

void ContactLists::erase_filtered(int index) {
    filtered_.erase(filtered_.begin() + index);
    notify(DocumentChange::FilteredRemove, index);
}

void ContactLists::reposition_in_filtered(const ContactEntry& entry, std::optional<int> index) {
    const bool passes = filter_.match(entry.record).passes;
    if (passes && index && is_in_place(filtered_, *index, order_)) {
        notify(DocumentChange::FilteredChange, *index);
        return;
    }
    // An entry that no longer passes is only removed, one that newly passes is only added, and one
    // that has moved is both. If it neither passed nor passes, there is no notice.
    if (index) erase_filtered(*index);
    if (passes) insert_filtered(entry);
}

} // namespace kivrel::contacts
