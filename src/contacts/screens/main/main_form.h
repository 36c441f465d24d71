#pragma once

#include <string>

#include "contacts/screens/card/contact_form.h"
#include "contacts/screens/lists/contact_selector_form.h"
#include "contacts/screens/lists/favorites_container.h"
#include "contacts/screens/lists/recents_container.h"
#include "contacts/screens/main/skin_reload_form.h"
#include "contacts/screens/main/tab_bar.h"
#include "host/application_listener.h"
#include "host/resource_choice.h"

namespace kivrel::contacts {

/// The main screen: three tabs and a menu. It owns the screens that these open, and answers the command line.
class MainForm final : public Screen,
                       public ApplicationListener,
                       private MenuProvider,
                       private ContactClickListener,
                       private FieldKindListener {
public:
    /// The Document must exist. `check_skin` is what a skin chosen from the menu has to pass.
    MainForm(Properties& bundle, SkinCheck check_skin);

    /// Takes the screen, at the hand-over.
    void show();

    /// "contacts", "favorites" or "recents" selects that tab; "open:" and a number opens its contact, or offers to
    /// add the number to one.
    void on_command(std::u16string_view text) override;
    void on_resolution_changed() override;
    void on_activate() override;
    void on_screen_popped(Element& screen) override;

    bool on_key(const KeyEvent& event) override;

    /// Typing narrows the contacts whether or not the dial pad is open.
    bool on_text(std::u16string_view text) override;

private:
    void reload_skin(Properties& bundle) override;
    void bind_skin(Properties& bundle);
    std::vector<MenuItem> get_items(std::u16string_view id, std::u16string_view title) override;
    void on_contact_click(ContactSelectorContainer& source, const ContactEntry& entry) override;
    void on_field_kind_chosen(const ContactEntry* contact, ContactFieldKind kind) override;

    void select_tab(Tab tab);
    void select_neighbour_tab(int step);
    void toggle_dial_pad();
    void show_current_tab();
    void clear_filter();

    void run_command(std::u16string_view id);
    void handle_language_and_skin(std::u16string_view id, std::vector<MenuItem>& items);

    void open_number(std::u16string_view number);
    void open_contact(const ContactEntry& entry);
    void new_contact();
    void create_and_edit(std::vector<ContactField> fields);
    void close_screens_above();

    KeyboardContainer& dial_pad() { return search_.dial_pad(); }

    SkinCheck check_skin_;
    SkinReloadForm skin_reload_form_;
    PopupMenu menu_;
    ContactForm card_;
    SelectFieldForm kind_chooser_;
    ContactSelectorForm picker_;
    ContactSelectorContainer contacts_;
    RecentsContainer recents_;
    FavoritesContainer favorites_;
    ContactSearch search_{CallButton::Shown};
    TabBar tabs_{[this](Tab tab) { select_tab(tab); }};
    std::u16string pending_number_; ///< What "Add2NewContact" and "Add2Existing" put into a contact.
};

} // namespace kivrel::contacts
