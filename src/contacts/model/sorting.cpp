/*
 * Orders contacts by first name, last name or company, and keeps the chosen order in the registry.
 * Sorting, comparing and finding the deciding key all go through one function that lines up an
 * entry's keys for a mode, so they cannot disagree. Sorting a list and inserting into it use the
 * same comparison.
 */
#include "contacts/model/sorting.h"

#include <algorithm>
#include <tuple>

#include "utility/registry.h"

namespace kivrel::contacts {
namespace {

constexpr std::u16string_view kSettingsKey = uR"(HKEY_CURRENT_USER\Software\Brenmar\Quillbook)";
constexpr std::u16string_view kSortingValue = u"Sorting";

// The tuple holds references into the entry, so it must not outlive it. ByCompany leaves the
// switch for the last return, which also gives a value outside the enum an order.
auto sort_keys(const ContactEntry& entry, Sorting sorting) {
    switch (sorting) {
    case Sorting::ByFirstName: return std::tie(entry.key_first, entry.key_last, entry.key_company, entry.record.oid);
    case Sorting::ByLastName: return std::tie(entry.key_last, entry.key_first, entry.key_company, entry.record.oid);
    case Sorting::ByCompany: break;
    }
    return std::tie(entry.key_company, entry.key_last, entry.key_first, entry.record.oid);
}

} // namespace

const std::u16string& leading_key(const ContactEntry& entry, Sorting sorting) {
    // The reference leads to the entry's own key, so it stays good after the tuple is gone.
    return std::get<0>(sort_keys(entry, sorting));
}

bool EntryOrder::operator()(const ContactEntry* a, const ContactEntry* b) const {
    return sort_keys(*a, sorting) < sort_keys(*b, sorting);
}

void EntryOrder::sort(EntryList& list) const {
    // The sort is not stable; entries with three equal keys get a fixed order from their differing
    // item ids.
    std::ranges::sort(list, *this);
}

int EntryOrder::insert(EntryList& list, const ContactEntry& entry) const {
    // The list must already be sorted in this same mode. It takes the entry's address, so the
    // entry has to outlive its place there.
    const auto inserted = list.insert(std::upper_bound(list.begin(), list.end(), &entry, *this), &entry);
    return static_cast<int>(inserted - list.begin());
}

Sorting stored_sorting() {
    // A missing value becomes -1, which matches no mode; like a stored 7, it ends as ByLastName.
    const auto stored = static_cast<Sorting>(reg_get_dword(kSettingsKey, kSortingValue).value_or(-1));
    return stored == Sorting::ByFirstName || stored == Sorting::ByCompany ? stored : Sorting::ByLastName;
}

void store_sorting(Sorting sorting) {
    reg_set_dword(kSettingsKey, kSortingValue, static_cast<int>(sorting));
}

} // namespace kivrel::contacts
