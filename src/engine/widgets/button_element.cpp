/*
 * Merges holds by pointer, key and code into one pressed state and turns its changes into listener
 * calls. Each handler notes pressed(), alters its hold and hands the old value to update_press,
 * which reports the change, swaps the visible state child and then clicks if the release counts.
 * Drags bypass that step and go to the listener straight from the pointer handlers.
 */
#include "engine/widgets/button_element.h"

#include <algorithm>

#include "engine/scene/binding.h"
#include "engine/scene/properties.h"

namespace kivrel {

void ButtonElement::set_listener(ButtonListener* listener) {
    listener_ = listener;
    set_event_listener(listener);
}

void ButtonElement::set_text(std::u16string_view text) {
    if (text != text_) {
        text_ = text;
        set_property(u"#text", text_);
    }
}

void ButtonElement::load(const Properties& skin, const ElementRecord& record) {
    Element::load(skin, record);
    normal_ = try_bind_element(*this, u"#normal");
    pressed_ = try_bind_element(*this, u"#pressed");
    disabled_ = try_bind_element(*this, u"#disabled");
    keys_ = parse_key_codes(skin.get_string(record, u"extra_keys"));
    if (const KeyCode key = parse_key_code(skin.get_string(record, u"bind_key")); key != KeyCode::None) {
        keys_.push_back(key);
    }
    set_text(skin.lookup(skin.get_string(record, u"text")));
    show_state();
}

bool ButtonElement::on_pointer(const PointerEvent& event) {
    const DispatchScope scope;
    const bool was_pressed = pressed();
    holds_.pointer = event.down;
    drag_origin_ = {event.x, event.y};
    if (event.down && listener_ != nullptr) {
        // A drag without movement tells the listener where the pointer went down, before the press
        // itself is reported. What it keeps here is ignored.
        DragEvent at_rest{.x = event.x, .y = event.y};
        listener_->on_drag(*this, at_rest);
    }
    update_press(was_pressed, {event.x, event.y, event.cancelled}, Release::ClicksInside);
    return true;
}

void ButtonElement::on_pointer_move(const PointerEvent& event) {
    if (!holds_.pointer) return;
    const DispatchScope scope;
    DragEvent drag{.x = event.x, .y = event.y, .dx = event.x - drag_origin_.x, .dy = event.y - drag_origin_.y};
    if (listener_ != nullptr) listener_->on_drag(*this, drag);
    // Moving the origin back by the kept part adds it to the next delta. From 100 to 107 with 2
    // kept, the origin is 105, and a move to 110 then gives 5 instead of 3.
    drag_origin_ = {event.x - drag.keep_x, event.y - drag.keep_y};
}

bool ButtonElement::on_key(const KeyEvent& event) {
    if (std::ranges::find(keys_, event.key) == keys_.end()) return false;
    // Another button, bound to the same key, may have taken the press before this one appeared.
    if (!event.down && !holds_.key) return false;
    // A key that repeats may have gone down on another screen, and done its work there.
    if (event.first) hold_at_centre(holds_.key, event.down);
    return true;
}

void ButtonElement::press_by_key(bool down) {
    hold_at_centre(holds_.code, down);
}

void ButtonElement::cancel_press() {
    const bool was_pressed = pressed();
    // All holds end together, so there is at most one change to report.
    holds_ = {};
    update_press(was_pressed, {.cancelled = true}, Release::ClicksInside);
}

void ButtonElement::hold_at_centre(bool& hold, bool down) {
    const bool was_pressed = pressed();
    hold = down;
    // The centre only serves as a position for the event, since ClicksAnywhere skips the hit test.
    update_press(was_pressed, {x() + width() / 2, y() + height() / 2}, Release::ClicksAnywhere);
}

void ButtonElement::update_press(bool was_pressed, ButtonEvent event, Release release) {
    // While another hold remains nothing has changed. With pointer and key both down, the first
    // release is silent and the second one's rule decides about the click.
    if (pressed() == was_pressed) return;
    const DispatchScope scope;
    // A disabled button still reports the change, but as cancelled, so that it cannot click.
    event.cancelled = event.cancelled || !effectively_enabled();
    if (listener_ != nullptr) listener_->on_press_changed(*this, event);
    show_state();

    const bool released = was_pressed && !event.cancelled;
    // Checked again because on_press_changed may have led to on_discarded, which clears the
    // listener.
    if (released && listener_ != nullptr && (release == Release::ClicksAnywhere || hit_test({event.x, event.y}))) {
        listener_->on_click(*this, event);
    }
}

void ButtonElement::show_state() {
    // Disabled wins over pressed, and a state without a child of its own falls back to the normal
    // one.
    const ElementRef<>& fitting = !effectively_enabled() ? disabled_ : pressed() ? pressed_ : normal_;
    const ElementRef<>* shown = fitting ? &fitting : &normal_;
    for (const ElementRef<>* state : {&disabled_, &normal_, &pressed_}) {
        if (Element* element = state->get()) element->set_visible(state == shown);
    }
}

void ButtonElement::on_discarded() {
    listener_ = nullptr;
}

void ButtonElement::on_visibility_changed(bool effective) {
    Element::on_visibility_changed(effective);
    // The key's release will not reach a hidden button, nor may one that code pressed while it was hidden come back
    // pressed. A pointer's press is ended through the capture.
    if (holds_.key || holds_.code) cancel_press();
}

// The holds stay as they are; if the last one ends while the button is disabled, update_press
// cancels the click.
void ButtonElement::on_enabled_changed(bool effective) {
    Element::on_enabled_changed(effective);
    show_state();
}

} // namespace kivrel
