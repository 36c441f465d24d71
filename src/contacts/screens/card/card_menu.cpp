#include "contacts/screens/card/card_menu.h"

#include "contacts/model/document.h"

namespace kivrel::contacts {

std::vector<MenuItem> CardMenu::get_items(std::u16string_view id, std::u16string_view /*title*/) {
    if (id == u"ConfirDeleteContact") return {{u"ReallyDelete"}, cancel_item()};
    if (id == u"EditPhoto" && record_.picture.has_image()) {
        return {{u"ChoosePhoto"}, styled_item(u"RemovePhoto", kRedMenuRow), {u"Cancel"}};
    }

    Document& document = *Document::get_instance();
    if (id == u"ReallyDelete") document.delete_contact(record_.oid);
    if (id == u"EditPhoto" || id == u"ChoosePhoto") document.store().set_picture(record_.oid);
    if (id == u"RemovePhoto") document.store().remove_picture(record_.oid);
    return {};
}

} // namespace kivrel::contacts
