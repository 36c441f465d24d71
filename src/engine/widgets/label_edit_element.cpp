/*
 * Switches between a placeholder and an optional clear button, depending on whether the edit is
 * empty. Text changes, including the one made by the clear button, come back through on_changed,
 * which updates both before it passes the event to the outer listener.
 */
#include "engine/widgets/label_edit_element.h"

#include "engine/scene/binding.h"
#include "engine/scene/properties.h"

namespace kivrel {

void LabelEditElement::load(const Properties& skin, const ElementRecord& record) {
    Element::load(skin, record);
    edit_ = &bind_element<EditElement>(*this, u"#edit");
    edit_->set_listener(this);
    label_ = &bind_element<TextElement>(*this, u"#text");
    label_->set_text(skin.lookup(skin.get_string(record, u"text")));
    clear_ = try_bind_element<ButtonElement>(*this, u"clear");
    if (clear_ != nullptr) clear_->set_listener(this);
    show_label_or_clear();
}

void LabelEditElement::on_changed(Element& edit) {
    show_label_or_clear();
    if (listener_ != nullptr) listener_->on_changed(edit);
}

void LabelEditElement::on_click(ButtonElement& /*button*/, const ButtonEvent& /*event*/) {
    // Emptying the edit triggers on_changed, which swaps button and label.
    edit_->set_text({});
}

void LabelEditElement::show_label_or_clear() {
    const bool empty = edit_->text().empty();
    label_->set_visible(empty);
    if (clear_ != nullptr) clear_->set_visible(!empty);
}

} // namespace kivrel
