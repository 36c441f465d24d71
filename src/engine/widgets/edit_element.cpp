/*
 * Ties a text element to the one native text box of the stage. Focus is not stored here: the
 * stage's edit focus decides it, and each change goes through set_edit_focus. Text from the box
 * arrives in on_edited and takes the same path through set_text as text set by code.
 */
#include "engine/widgets/edit_element.h"

#include "engine/scene/properties.h"
#include "engine/scene/stage.h"

namespace kivrel {

EditElement::~EditElement() {
    give_up_focus();
}

void EditElement::set_listener(EditListener* listener) {
    listener_ = listener;
    set_event_listener(listener);
}

bool EditElement::has_focus() const {
    // An element may be destroyed when there is no stage, so exists() is asked before current().
    return Stage::exists() && Stage::current().get_edit_focus() == this;
}

void EditElement::take_focus() {
    if (!has_focus() && !discarded()) {
        const DispatchScope scope;
        Stage::current().set_edit_focus(this);
    }
}

void EditElement::keep_box_in_step() {
    if (has_focus()) Stage::current().set_edit_focus(this);
}

void EditElement::give_up_focus() const {
    if (has_focus()) Stage::current().set_edit_focus(nullptr);
}

void EditElement::set_text(std::u16string_view text) {
    // Equal text ends here, without a notice to the listener or a call to the stage.
    if (text == this->text()) return;
    const DispatchScope scope;
    TextElement::set_text(text);
    keep_box_in_step();
    if (listener_ != nullptr) listener_->on_changed(*this);
}

void EditElement::load(const Properties& skin, const ElementRecord& record) {
    TextElement::load(skin, record);
    background_ = Properties::get_color(record, u"background_color", Color{});
}

void EditElement::layout(Axis axis) {
    TextElement::layout(axis);
    // Updating on one axis only spares the box a second move when both are laid out.
    if (axis == Axis::Vertical) keep_box_in_step();
}

bool EditElement::on_pointer(const PointerEvent& event) {
    const DispatchScope scope;
    if (event.down) take_focus();
    return TextElement::on_pointer(event);
}

EditState EditElement::edit_state() const {
    return {
        .position = position(),
        .size = size(),
        .text = text(),
        .multiline = wraps(),
        .font = font(),
        .color = color(),
        .background = background_,
    };
}

void EditElement::on_discarded() {
    // Cleared before the box closes, so that nothing set off by the closing reaches the listener.
    listener_ = nullptr;
    give_up_focus();
}

void EditElement::on_visibility_changed(bool effective) {
    TextElement::on_visibility_changed(effective);
    if (!effective) give_up_focus();
}

} // namespace kivrel
