#pragma once

#include "contacts/model/contact_record.h"
#include "contacts/screens/menu_style.h"
#include "engine/scene/stage.h"
#include "engine/widgets/popup_menu.h"

namespace kivrel::contacts {

/// The two menus of a card, with their commands: the photo's, and the question before a contact is deleted.
class CardMenu : private MenuProvider {
public:
    /// `record` is the card's, whichever contact that shows.
    CardMenu(Properties& bundle, const ContactRecord& record)
        : texts_(bundle), record_(record), popup_menu_(bundle, *this, kMenuNode, kMenuRow) {}

    /// Without a photo to replace or remove, this goes straight to the picture chooser.
    void edit_photo() { popup_menu_.show(u"EditPhoto"); }
    void confirm_delete() { popup_menu_.show(u"ConfirDeleteContact"); }
    void close() { Stage::current().pop_screen(popup_menu_, Animate::Yes); }

private:
    std::vector<MenuItem> get_items(std::u16string_view id, std::u16string_view title) override;
    void run_command(std::u16string_view id, int oid);

    const Properties& texts_;
    const ContactRecord& record_;
    PopupMenu popup_menu_;
};

} // namespace kivrel::contacts
