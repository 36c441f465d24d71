/*
 * Shows one child at a time and moves on at a click or after a delay. `advance` works through
 * `set_current`, which switches the visible frame and tells the listener. Inserting and removing
 * children must keep `frame_delays_` at one entry for each child and `current_` on a frame that
 * exists. The element is the listener of its button frames and passes their events on as its own.
 */
#include "engine/widgets/multi_element.h"

#include "engine/scene/child_walk.h"
#include "engine/scene/properties.h"
#include "engine/widgets/button_element.h"
#include "utility/numbers.h"

namespace kivrel {
namespace {

/// What a frame has instead of a delay of its own.
constexpr double kNoDelay = -1.0;

std::optional<double> read_delay(const Properties& skin, const ElementRecord& record) {
    return to_double(skin.get_string(record, u"delay"));
}

void listen_to_frame(Element& frame, ButtonListener* listener) {
    if (auto* button = dynamic_cast<ButtonElement*>(&frame)) button->set_listener(listener);
}

} // namespace

void MultiElement::set_listener(ToggleListener* listener) {
    listener_ = listener;
    set_event_listener(listener);
}

void MultiElement::set_current(int index, ChangedBy changed_by) {
    // Choosing the frame already shown returns here too, so the listener hears of real changes
    // only.
    if (index == current_ || index < 0 || index >= frame_count()) return;
    const DispatchScope scope;
    current_ = index;
    show_current();
    if (listener_ != nullptr) listener_->on_state_changed(*this, changed_by);
}

void MultiElement::advance(ChangedBy changed_by) {
    // After the last of 3 frames, (2 + 1) % 3 gives 0. A single frame yields its own index, which
    // changes nothing.
    if (frame_count() > 0) set_current((current_ + 1) % frame_count(), changed_by);
}

bool MultiElement::is_current(const Element& frame) const {
    // Without frames `current_` is 0, which the bounds test keeps from indexing an empty vector.
    return current_ < frame_count() && children()[current_].get() == &frame;
}

void MultiElement::show_current() {
    for (Element& frame : ChildWalk(*this)) frame.set_visible(is_current(frame));
}

void MultiElement::set_text(std::u16string_view text) {
    if (text != text_) {
        text_ = text;
        label_buttons();
    }
}

void MultiElement::label_buttons() {
    for (Element& frame : ChildWalk(*this)) {
        if (auto* button = dynamic_cast<ButtonElement*>(&frame)) button->set_text(text_);
    }
}

void MultiElement::insert_child(Owned<Element> child, std::size_t index) {
    if (frame_count() > 0) {
        child->set_visible(false);
        // The shown frame keeps its place on screen though its index moves: with 1 current, an
        // insertion at 0 makes it 2. The first frame of all stays visible at index 0.
        current_ += static_cast<int>(index) <= current_ ? 1 : 0;
    }
    listen_to_frame(*child, this);
    frame_delays_.insert(frame_delays_.begin() + index, kNoDelay);
    insert_child_at(std::move(child), index);
}

Owned<Element> MultiElement::remove_child(Element& child) {
    // The removed button may live on in the caller's hands, so it must not keep a pointer to this
    // element.
    listen_to_frame(child, nullptr);
    // The index has to be looked up while the child is still in place.
    frame_delays_.erase(frame_delays_.begin() + index_of(child));
    Owned<Element> removed = Element::remove_child(child);
    // Keeps the index below the new count, as `update` reads `frame_delays_` with it: 2 becomes 0
    // when two frames remain.
    current_ = frame_count() > 0 ? current_ % frame_count() : 0;
    show_current();
    return removed;
}

void MultiElement::load(const Properties& skin, const ElementRecord& record) {
    Element::load(skin, record);
    text_ = skin.lookup(skin.get_string(record, u"text"));
    delay_ = read_delay(skin, record).value_or(delay_);
    movie_ = Properties::get_int(record, u"movie") != 0;
    label_buttons();
}

void MultiElement::on_child_loaded(std::size_t index, const Properties& skin, const ElementRecord& record) {
    frame_delays_[index] = read_delay(skin, record).value_or(kNoDelay);
}

void MultiElement::update(double dt) {
    const DispatchScope scope;
    Element::update(dt);
    if (!movie_ || !effectively_visible() || frame_count() == 0) return;
    elapsed_ += dt;
    const double delay = frame_delays_[current_] == kNoDelay ? delay_ : frame_delays_[current_];
    if (elapsed_ >= delay) {
        // The excess counts towards the next frame: 0.6 elapsed with a delay of 0.5 leaves 0.1. An
        // update moves on by one frame at most.
        elapsed_ -= delay;
        advance(ChangedBy::Program);
    }
}

void MultiElement::on_discarded() {
    listener_ = nullptr;
}

void MultiElement::on_click(ButtonElement& button, const ButtonEvent& event) {
    if (!is_current(button)) return;
    if (listener_ != nullptr) {
        // A listener replaces the automatic step, so the frame then changes only if someone asks
        // for it.
        listener_->on_click(*this, event);
    } else {
        advance(ChangedBy::User);
    }
}

void MultiElement::on_press_changed(ButtonElement& /*button*/, const ButtonEvent& event) {
    if (listener_ != nullptr) listener_->on_press_changed(*this, event);
}

} // namespace kivrel
