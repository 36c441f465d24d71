/*
 * Supplies the items of the card's popup menus and carries out the commands chosen from them. Both
 * come in through the same request: an id that has a menu gets its items, and any other is run as
 * a command and gets an empty list.
 */
#include "contacts/screens/card/card_menu.h"

#include "contacts/model/document.h"
#include "contacts/screens/failed_change.h"

namespace kivrel::contacts {

std::vector<MenuItem> CardMenu::get_items(std::u16string_view id, std::u16string_view /*title*/) {
    if (id == u"ConfirDeleteContact") return {{u"ReallyDelete"}, cancel_item()};
    // Without a picture this falls through to the command of the same id, which acts like
    // ChoosePhoto.
    if (id == u"EditPhoto" && record_.picture.has_image()) {
        return {{u"ChoosePhoto"}, styled_item(u"RemovePhoto", kRedMenuRow), {u"Cancel"}};
    }

    // The id goes by value, so the command and the report of its failure concern the same contact.
    run_command(id, record_.oid);
    return {};
}

// The record is the card's, which may show another contact once a message box has run the loop.
void CardMenu::run_command(std::u16string_view id, int oid) {
    Document& document = *Document::get_instance();
    if (id == u"ReallyDelete") {
        tell_if_failed(document.delete_contact(oid).failure(), ContactChange::Delete, oid, texts_);
    }
    if (id == u"EditPhoto" || id == u"ChoosePhoto") {
        tell_if_failed(document.store().set_picture(oid).failure(), ContactChange::Edit, oid, texts_);
    }
    if (id == u"RemovePhoto") {
        tell_if_failed(document.store().remove_picture(oid).failure(), ContactChange::Edit, oid, texts_);
    }
}

} // namespace kivrel::contacts
