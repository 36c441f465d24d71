#pragma once

namespace kivrel::contacts {

enum class DocumentChange {
    LoadDone,     ///< Everything has been read; sent once, and followed by `SortChange`.
    SortChange,   ///< sorted, filtered and favorites were rebuilt.
    FilterChange, ///< filtered was replaced; `index` is its new size.
    SortedAdd,    ///< `index` is in sorted.
    SortedRemove,
    SortedChange,
    FilteredAdd, ///< `index` is in filtered.
    FilteredRemove,
    FilteredChange,
    FavoriteAdd, ///< `index` is in favorites, and `oid` names the contact.
    FavoriteRemove,
    FavoriteChange,
    RecentAdd,     ///< `index` is in recents.
    RecentChange,  ///< The call was bound to a contact or unbound, or its contact changed.
    ContactChange, ///< The contact `oid` was read anew.
    ContactRemove, ///< The contact `oid` is gone.
};

/// One change of the Document. The list concerned already shows it, and none of the changes that follow:
/// a removal gives the index that the entry had, an addition the index that it has.
struct DocumentHint {
    DocumentChange change;
    int index = 0;
    int oid = 0;

    /// Whether this is that change of that contact.
    bool is(DocumentChange wanted, int contact_oid) const { return change == wanted && oid == contact_oid; }

    bool operator==(const DocumentHint&) const = default;
};

} // namespace kivrel::contacts
