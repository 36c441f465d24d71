#include "contacts/screens/lists/favorites_container.h"

#include "contacts/model/document.h"
#include "contacts/screens/lists/contacts_list_element.h"
#include "engine/scene/binding.h"

namespace kivrel::contacts {
namespace {

const EntryList& favorites() {
    return Document::get_instance()->favorites();
}

/// The same row as in the contacts list, over another list.
using FavoritesListElement = ContactsListElement;

} // namespace

void FavoritesContainer::reload_skin(Element& parent) {
    node_ = &bind_element(parent, u"FavoritesContainer");
    list_ = &bind_element<ListElement>(parent, u"FavoritesList");
    list_->set_adapter(this);
    list_->set_item_count(std::ssize(favorites()));
}

void FavoritesContainer::on_document_refresh(const DocumentHint& hint) {
    using enum DocumentChange;
    switch (hint.change) {
    case FavoriteAdd: list_->on_item_inserted(hint.index); break;
    case FavoriteRemove: list_->on_item_removed(hint.index); break;
    case FavoriteChange: list_->refresh_item(hint.index); break;
    case SortChange:
    case LoadDone: list_->set_item_count(std::ssize(favorites())); break;
    default: break;
    }
}

void FavoritesContainer::on_item_click(ListElement& /*list*/, int index) {
    if (index < std::ssize(favorites())) card_.set_contact(*favorites()[index], CardMode::View);
}

Owned<ListItem> FavoritesContainer::create_item(ListElement& /*list*/, int /*index*/) {
    return std::make_unique<FavoritesListElement>(bundle_, favorites());
}

} // namespace kivrel::contacts
