#pragma once

#include "contacts/model/document_listener.h"
#include "contacts/screens/card/contact_form.h"
#include "engine/widgets/list_element.h"

namespace kivrel::contacts {

/// The favourites tab. It works the list "FavoritesList" in its owner's tree, and opens contacts on a card of its own.
class FavoritesContainer : private DocumentListener, private ListAdapter {
public:
    explicit FavoritesContainer(Properties& bundle) : bundle_(bundle), card_(bundle) {}

    void reload_skin(Element& parent);

    Element& node() const { return *node_; }

private:
    void on_document_refresh(const DocumentHint& hint) override;
    void on_item_click(ListElement& list, int index) override;
    Owned<ListItem> create_item(ListElement& list, int index) override;

    const Properties& bundle_;
    ContactForm card_;
    Element* node_ = nullptr;
    ListElement* list_ = nullptr;
};

} // namespace kivrel::contacts
