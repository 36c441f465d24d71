#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/element_ref.h"
#include "engine/scene/skin_subscriber.h"
#include "engine/widgets/button_listener.h"
#include "engine/widgets/list_element.h"
#include "engine/widgets/menu_provider.h"
#include "engine/widgets/text_element.h"

namespace kivrel {

/// A menu that a form shows over itself. It asks its provider for the items of a menu, and asks again with the id of
/// the item chosen: a submenu then takes the menu's place, and a command closes the popup.
///
/// Its skin node holds a "panel" and the list "vlist", and may hold the text "caption" and the button "cancel".
class PopupMenu : public Panel, private SkinSubscriber, private ListAdapter, private ButtonListener {
public:
    /// Whether the popup has yet to be put on the screen stack.
    enum class Push { No, Yes };

    /// `skin` and `provider` must outlive it. Throws a `SkinError`, as does showing a row whose node is missing.
    PopupMenu(Properties& skin, MenuProvider& provider, std::u16string_view menu_node, std::u16string_view row_node);

    /// Shows the menu `id` under `title`, or under the translation of `id`. Closes the popup when there are no items.
    void show(std::u16string_view id, std::u16string_view title = {}, Push push = Push::Yes);

    bool on_key(const KeyEvent& event) override;

private:
    void reload_skin(Properties& skin) override { load(skin); }
    void on_item_click(ListElement& list, int index) override;
    Owned<ListItem> create_item(ListElement& list, int index) override;
    void on_click(ButtonElement& button, const ButtonEvent& event) override;

    using Panel::load;
    void load(const Properties& skin);
    void replace_rows(Push push);
    void cancel();

    MenuProvider& provider_;
    std::u16string menu_node_;
    std::u16string row_node_;
    ElementRef<> panel_;
    ElementRef<TextElement> caption_;
    ElementRef<ListElement> list_;
    std::vector<MenuItem> items_;
};

} // namespace kivrel
