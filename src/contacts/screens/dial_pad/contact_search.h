#pragma once

#include "contacts/screens/dial_pad/keyboard_container.h"

namespace kivrel::contacts {

/// Ties a dial pad to the contacts list beside it: its text is the Document's filter, and while it is open it takes
/// the place of the ruler and of the button that opens it.
class ContactSearch : private KeyboardListener, private ButtonListener {
public:
    explicit ContactSearch(CallButton call_button) : call_button_(call_button) {}

    void reload_skin(Element& parent);
    void open_keyboard();

    KeyboardContainer& dial_pad() { return dial_pad_; }

private:
    void on_text_changed(std::u16string_view text) override;
    void on_closed() override { show_ruler(true); }
    void on_call(std::u16string_view number) override;
    void on_click(ButtonElement& /*button*/, const ButtonEvent& /*event*/) override { open_keyboard(); }

    void show_ruler(bool shown);

    CallButton call_button_;
    KeyboardContainer dial_pad_{*this};
    Element* open_keyboard_ = nullptr;
    Element* ruler_ = nullptr;
};

} // namespace kivrel::contacts
