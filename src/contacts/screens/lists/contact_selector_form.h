#pragma once

#include "contacts/screens/dial_pad/contact_search.h"
#include "contacts/screens/lists/contact_selector_container.h"
#include "contacts/screens/screen.h"

namespace kivrel::contacts {

/// The contact picker: the contacts list with a dial pad of its own, which cannot call.
class ContactSelectorForm final : public Screen, private ButtonListener {
public:
    ContactSelectorForm(Properties& bundle, ContactClickListener& click_listener);

    /// Opens the picker on all contacts.
    void show();

    /// Empties its dial pad, and with it the Document's filter.
    void clear_filter() { search_.dial_pad().set_text(u""); }

    /// Backspace erases what was typed before it goes back.
    bool on_key(const KeyEvent& event) override;

    /// Typing narrows the contacts whether or not the dial pad is open.
    bool on_text(std::u16string_view text) override;

private:
    void reload_skin(Properties& bundle) override;
    void on_click(ButtonElement& /*cancel*/, const ButtonEvent& /*event*/) override { pop(); }

    ContactSearch search_{CallButton::Hidden};
    ContactSelectorContainer contacts_;
};

} // namespace kivrel::contacts
