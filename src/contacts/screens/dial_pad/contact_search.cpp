#include "contacts/screens/dial_pad/contact_search.h"

#include "contacts/model/document.h"
#include "engine/widgets/widget_binding.h"
#include "utility/log.h"
#include "utility/stopwatch.h"

namespace kivrel::contacts {

void ContactSearch::reload_skin(Element& parent) {
    dial_pad_.reload_skin(parent);
    open_keyboard_ = &bind_button(parent, u"open_keyboard", this);
    ruler_ = &bind_element(parent, u"ContactsListRuler");
}

void ContactSearch::open_keyboard() {
    show_ruler(false);
    dial_pad_.show(call_button_);
}

void ContactSearch::on_text_changed(std::u16string_view text) {
    const Stopwatch stopwatch;
    Document::get_instance()->set_filter_string(text);
    get_log() << "Document::get_instance()->set_filter_string() = " << stopwatch.elapsed() << "\n";
}

void ContactSearch::on_call(std::u16string_view number) {
    Document::call(number);
    dial_pad_.set_text(u"");
}

void ContactSearch::show_ruler(bool shown) {
    ruler_->set_visible_animated(shown);
    open_keyboard_->set_visible_animated(shown);
}

} // namespace kivrel::contacts
