#include "contacts/screens/dial_pad/keyboard_container.h"

#include <algorithm>

#include "engine/widgets/widget_binding.h"
#include "utility/numbers.h"
#include "utility/text.h"

namespace kivrel::contacts {
namespace {

constexpr double kLongPressSeconds = 0.7;

} // namespace

void KeyboardContainer::reload_skin(Element& parent) {
    node_ = &bind_element(parent, u"KeyboardContainer");
    for (int digit = 0; digit < std::ssize(digits_); ++digit) {
        digits_[digit] = &bind_button(*node_, u"button" + format_int(digit), this);
    }
    backspace_ = &bind_button(*node_, u"button_backspace", this);
    hash_ = &bind_button(*node_, u"button_hash", this);
    call_ = &bind_button(*node_, u"button_call", this);
    text_ = &bind_element<TextElement>(*node_, u"text_button_call");
    close_ = &bind_button(*node_, u"button_close", this);
    offer_backspace_or_close(/*has_text=*/false);
    node_->set_visible(false);
}

void KeyboardContainer::show(CallButton call_button) {
    call_->set_visible(call_button == CallButton::Shown);
    node_->set_visible_animated(true);
}

void KeyboardContainer::close(Animate animate) {
    if (!is_open()) return;
    set_text(u"");
    if (animate == Animate::Yes) {
        node_->set_visible_animated(false);
    } else {
        node_->set_visible(false);
    }
    listener_.on_closed();
}

void KeyboardContainer::set_text(const std::u16string& text) {
    text_->set_text(text);
    offer_backspace_or_close(!text.empty());
    listener_.on_text_changed(text);
}

void KeyboardContainer::type(std::u16string_view characters) {
    set_text(concat(text(), characters));
}

bool KeyboardContainer::erase_last() {
    if (text().empty()) return false;
    const bool ends_in_pair = whole_prefix(text(), text().size() - 1) == text();
    set_text(text().substr(0, text().size() - (ends_in_pair ? 2 : 1)));
    return true;
}

void KeyboardContainer::on_click(ButtonElement& button, const ButtonEvent& /*event*/) {
    timer_.cancel();
    if (&button == close_) {
        close(Animate::Yes);
    } else if (&button == backspace_) {
        erase_last();
    } else if (&button == call_) {
        listener_.on_call(std::u16string(text())); // a copy: the listener may change the text
    } else if (&button == hash_) {
        type(u"#");
    } else {
        type(format_int(std::ranges::find(digits_, &button) - digits_.begin()));
    }
}

void KeyboardContainer::on_press_changed(ButtonElement& button, const ButtonEvent& /*event*/) {
    if (&button != backspace_ && &button != digits_[0] && &button != hash_) return;
    if (!button.pressed()) return timer_.cancel();
    held_button_ = &button;
    timer_.start(kLongPressSeconds);
}

void KeyboardContainer::on_timer(Timer& /*timer*/) {
    ButtonElement* held = held_button_.get();
    if (!held) return;
    held->cancel_press(); // so that letting go does not click
    if (held == backspace_) {
        set_text(u"");
    } else {
        type(held == hash_ ? u"*" : u"+");
    }
}

void KeyboardContainer::offer_backspace_or_close(bool has_text) {
    backspace_->set_visible(has_text);
    close_->set_visible(!has_text);
}

} // namespace kivrel::contacts
