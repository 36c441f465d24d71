/*
 * Keeps the favourites in three places that must agree: the pointers in `entries_`, the flag in
 * the entry itself, and the saved file. Loading splits the saved ids into entries that were found
 * and ids held in `absent_oids_`; a save writes both, so an id without a card survives. Listeners
 * are told last, when list, flag and file already match.
 */
#include "contacts/model/favorites.h"

#include <algorithm>

#include "contacts/model/favorites_file.h"

namespace kivrel::contacts {

void Favorites::load_favorites(const std::function<ContactEntry*(int)>& find_entry) {
    for (const int oid : read_favorites_file()) {
        ContactEntry* entry = find_entry(oid);
        if (entry == nullptr) {
            absent_oids_.insert(oid);
        } else if (!entry->is_favorite) {
            entry->is_favorite = true;
            entries_.push_back(entry);
        }
    }
}

void Favorites::sort(EntryOrder order) {
    order.sort(entries_);
}

void Favorites::add(ContactEntry& entry, EntryOrder order) {
    if (entry.is_favorite) return;
    entry.is_favorite = true;
    const int index = order.insert(entries_, entry);
    save_favorites();
    listeners_.notify_listeners({DocumentChange::FavoriteAdd, index, entry.record.oid});
}

void Favorites::remove(ContactEntry& entry) {
    if (!entry.is_favorite) return;
    entry.is_favorite = false;
    // Found before the erase, since listeners are told the place that the entry had.
    const int index = index_of(entry);
    entries_.erase(entries_.begin() + index);
    save_favorites();
    listeners_.notify_listeners({DocumentChange::FavoriteRemove, index, entry.record.oid});
}

void Favorites::set_aside(ContactEntry& entry) {
    // Noted before `remove` saves, so that the file it writes still has the id.
    if (entry.is_favorite) absent_oids_.insert(entry.record.oid);
    remove(entry);
}

void Favorites::on_contact_added(ContactEntry& entry, EntryOrder order) {
    // The id leaves the set before `add` saves, or the file would hold it twice.
    if (absent_oids_.erase(entry.record.oid) != 0) add(entry, order);
}

void Favorites::on_contact_changed(const ContactEntry& entry) const {
    if (!entry.is_favorite) return;
    listeners_.notify_listeners({DocumentChange::FavoriteChange, index_of(entry), entry.record.oid});
}

int Favorites::index_of(const ContactEntry& entry) const {
    return static_cast<int>(std::ranges::find(entries_, &entry) - entries_.begin());
}

void Favorites::save_favorites() const {
    std::vector<int> oids;
    oids.reserve(entries_.size() + absent_oids_.size());
    for (const ContactEntry* entry : entries_) oids.push_back(entry->record.oid);
    oids.insert(oids.end(), absent_oids_.begin(), absent_oids_.end());
    write_favorites_file(oids);
}

} // namespace kivrel::contacts
