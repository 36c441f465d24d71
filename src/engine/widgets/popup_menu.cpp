/*
 * Runs a menu whose contents come from a provider. `show` asks for the items of an id, and
 * choosing a row or a button calls `show` again with the new id, so submenus and commands take the
 * same path. An answer with the same ids only refreshes the rows; another one replaces them, and
 * an empty one closes the popup. Loading a skin binds the elements anew and hands the list the
 * current items again.
 */
#include "engine/widgets/popup_menu.h"

#include <algorithm>
#include <utility>

#include "engine/scene/properties.h"
#include "engine/scene/stage.h"
#include "engine/widgets/menu_item_view.h"
#include "engine/widgets/widget_binding.h"

namespace kivrel {
namespace {

constexpr std::u16string_view kCancelButton = u"cancel";

bool have_same_ids(const std::vector<MenuItem>& a, const std::vector<MenuItem>& b) {
    // Order counts, but texts and marks do not, so a menu in which only a check mark changed is
    // still the same.
    return std::ranges::equal(a, b, {}, &MenuItem::id, &MenuItem::id);
}

} // namespace

PopupMenu::PopupMenu(Properties& skin, MenuProvider& provider, std::u16string_view menu_node,
                     std::u16string_view row_node)
    : SkinSubscriber(skin), provider_(provider), menu_node_(menu_node), row_node_(row_node) {
    load(skin);
}

void PopupMenu::load(const Properties& skin) {
    if (!load_from_skin(skin, menu_node_)) throw NodeNotFound(menu_node_, u"panel");
    // The panel and the list are required, while the caption and the cancel button may be absent.
    panel_ = &bind_element(*this, u"panel");
    caption_ = try_bind_element<TextElement>(*this, u"caption");
    list_ = &bind_element<ListElement>(*this, u"vlist");
    list_->set_adapter(this);
    list_->set_item_count(static_cast<int>(items_.size()));
    try_bind_button(*this, kCancelButton, static_cast<ButtonListener*>(this));
}

void PopupMenu::show(std::u16string_view id, std::u16string_view title, Push push) {
    // Copies, since the provider may replace the items, the texts and the skin that the arguments came from.
    const std::u16string menu_id(id);
    const std::u16string caption(title.empty() ? bundle().lookup(id) : title);

    std::vector<MenuItem> items = provider_.get_items(menu_id, caption);
    // The comparison needs the old items, so it comes before the move.
    const bool keep_rows = push == Push::No && !items.empty() && have_same_ids(items, items_);
    items_ = std::move(items);
    if (caption_) caption_->set_text(caption);
    if (keep_rows) {
        // The rows refer to the vector `items_` itself, so binding them again picks up its new
        // contents without restarting the list.
        list_->refresh_all();
    } else {
        replace_rows(push);
    }
}

void PopupMenu::replace_rows(Push push) {
    Stage& stage = Stage::current();
    // Hidden first, so that the panel can animate in again with its new rows.
    panel_->set_visible(false);
    list_->set_item_count(static_cast<int>(items_.size()));
    if (items_.empty()) {
        stage.pop_screen(*this, Animate::Yes);
        return;
    }
    if (push == Push::Yes) {
        stage.push_screen(*this, Layer::Overlay, Animate::Yes);
    } else {
        // The popup is already on the stack, but the new rows may call for another size.
        stage.fit_to_client_area(*this);
    }
    panel_->set_visible_animated(true);
}

void PopupMenu::cancel() {
    provider_.get_items({}, {});
    Stage::current().pop_screen(*this, Animate::Yes);
}

bool PopupMenu::on_key(const KeyEvent& event) {
    if (event.key != KeyCode::Backspace || !event.down) return Panel::on_key(event);
    cancel();
    return true;
}

void PopupMenu::on_item_click(ListElement& /*list*/, int index) {
    const MenuItem& item = items_.at(index);
    if (item.enabled) show(item.id, item.text, Push::No);
}

Owned<ListItem> PopupMenu::create_item(ListElement& /*list*/, int /*index*/) {
    return std::make_unique<MenuItemView>(bundle(), items_, row_node_, static_cast<ButtonListener&>(*this));
}

void PopupMenu::on_click(ButtonElement& button, const ButtonEvent& /*event*/) {
    if (button.id() == kCancelButton) {
        cancel();
    } else {
        // A button's id serves as a menu id, so "Help" is asked of the provider just as a row's id
        // is.
        show(button.id(), button.text(), Push::No);
    }
}

} // namespace kivrel
