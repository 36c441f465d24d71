#include "contacts/screens/lists/contact_selector_form.h"

#include "engine/widgets/widget_binding.h"

namespace kivrel::contacts {

ContactSelectorForm::ContactSelectorForm(Properties& bundle, ContactClickListener& click_listener)
    : Screen(bundle), contacts_(bundle, click_listener) {
    reload_skin(bundle);
}

void ContactSelectorForm::show() {
    clear_filter();
    push();
}

bool ContactSelectorForm::on_key(const KeyEvent& event) {
    if (event.down && event.key == KeyCode::Backspace && search_.dial_pad().erase_last()) return true;
    return Screen::on_key(event);
}

bool ContactSelectorForm::on_text(std::u16string_view text) {
    search_.dial_pad().type(text);
    return true;
}

void ContactSelectorForm::reload_skin(Properties& bundle) {
    load_node(*this, bundle, u"ContactSelectorForm");
    bind_button(*this, u"cancel", this);
    search_.reload_skin(*this);
    contacts_.reload_skin(*this);
}

} // namespace kivrel::contacts
