#pragma once

#include <vector>

#include "contacts/model/document_listener.h"
#include "contacts/screens/lists/recent_item.h"
#include "engine/widgets/list_element.h"
#include "engine/widgets/popup_menu.h"

namespace kivrel::contacts {

/// The recent-calls tab. It works the list "RecentsList" in its owner's tree: a row calls back, and its icon opens a
/// menu, which the owner fills and runs.
class RecentsContainer : private DocumentListener, private ListAdapter {
public:
    RecentsContainer(const Properties& bundle, PopupMenu& menu) : bundle_(bundle), menu_(menu) {}

    void reload_skin(Element& parent);

    Element& node() const { return *node_; }

    /// The call whose menu was opened last. There must have been one.
    const RecentCall& chosen_call() const;

private:
    void on_document_refresh(const DocumentHint& hint) override;
    void on_item_click(ListElement& list, int index) override;
    Owned<ListItem> create_item(ListElement& list, int index) override;

    void reload_all();
    void add_call(const RecentCall& call);
    void refresh_call(int recent_index);
    void show_call_menu(int row);

    const Properties& bundle_;
    PopupMenu& menu_;
    Element* node_ = nullptr;
    ListElement* list_ = nullptr;
    std::vector<RecentItem> items_; ///< Newest first, and so descending in `recent_index`.
    int chosen_recent_ = 0;
};

} // namespace kivrel::contacts
