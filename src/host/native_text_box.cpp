#include "host/native_text_box.h"

#include <string>
#include <utility>

#include "engine/render/font_rep.h"
#include "platform/ui/screen_keyboard.h"
#include "utility/registry.h"

namespace kivrel {
namespace {

using Lines = platform::TextBox::Lines;

constexpr std::u16string_view kSettingsKey = uR"(HKEY_CURRENT_USER\Software\Brenmar)";
constexpr std::u16string_view kKeyboardPreference = u"SIPPreference";

std::u16string without_carriage_returns(std::u16string text) {
    std::erase(text, u'\r');
    return text;
}

platform::TextBox::Look look_of(const EditState& state) {
    const auto rgb = [](Color color) { return platform::TextBox::Rgb{color.r, color.g, color.b}; };
    return {.font = to_font_request(state.font.descriptor()),
            .text = rgb(state.color),
            .background = rgb(state.background)};
}

} // namespace

NativeTextBox::NativeTextBox(platform::Window& window, DisplayOutput& display, MessageLoop& loop)
    : window_(window),
      display_(display),
      loop_(loop),
      keyboard_preferred_(reg_get_dword(kSettingsKey, kKeyboardPreference) == 1) {}

void NativeTextBox::set_owner(Editable* editable) {
    const bool is_new_owner = std::exchange(owner_, editable) != editable;
    if (editable == nullptr) {
        if (box_) close();
        return;
    }

    const EditState state = editable->edit_state();
    const Lines lines = state.multiline ? Lines::Many : Lines::One;
    if (!box_ || box_->lines() != lines) open(lines);
    box_->place(state.position.x, state.position.y, state.size.x, state.size.y);
    const std::u16string text = without_carriage_returns(state.text);
    if (get_edit_text() != text || is_new_owner) box_->set_text(text);
    if (is_new_owner) box_->set_look(look_of(state));
}

void NativeTextBox::set_concealed(bool concealed) {
    if (box_) box_->set_concealed(concealed);
}

void NativeTextBox::open(Lines lines) {
    box_.emplace(window_, lines, [this] { report_change(); });
    display_.set_text_box_open(true);
    if (keyboard_preferred_) platform::raise_screen_keyboard();
}

void NativeTextBox::close() {
    keyboard_preferred_ = platform::is_screen_keyboard_up();
    reg_set_dword(kSettingsKey, kKeyboardPreference, keyboard_preferred_ ? 1 : 0);
    box_.reset();
    display_.set_text_box_open(false);
    platform::lower_screen_keyboard();
}

void NativeTextBox::report_change() {
    loop_.hurry();
    owner_->on_edited(get_edit_text());
}

std::u16string NativeTextBox::get_edit_text() const {
    return without_carriage_returns(box_->text());
}

} // namespace kivrel
