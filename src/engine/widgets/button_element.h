#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/element_ref.h"
#include "engine/widgets/button_listener.h"

namespace kivrel {

/// The kind "button". It is held by the pointer, by its "bind_key" or by code, clicks when the last of them lets go,
/// and shows one of its descendants "#normal", "#pressed" and "#disabled". Its children see no input.
/// Its "extra_keys", separated by blanks, work it just as the bound key does.
class ButtonElement : public Element {
public:
    using Listener = ButtonListener;

    /// Also the event listener.
    void set_listener(ButtonListener* listener);

    const std::u16string& text() const { return text_; }

    /// Shown by every "#text" below.
    void set_text(std::u16string_view text);

    bool pressed() const { return holds_.pointer || holds_.key || holds_.code; }

    /// Presses or releases by code, at the centre. The release clicks.
    void press_by_key(bool down);

    /// Ends every kind of press without a click.
    void cancel_press();

    void load(const Properties& skin, const ElementRecord& record) override;
    bool on_pointer(const PointerEvent& event) override;
    void on_pointer_move(const PointerEvent& event) override;
    bool on_key(const KeyEvent& event) override;

protected:
    void on_discarded() override;
    void on_visibility_changed(bool effective) override;
    void on_enabled_changed(bool effective) override;

private:
    struct Holds {
        bool pointer = false;
        bool key = false;
        bool code = false;
    };

    enum class Release { ClicksInside, ClicksAnywhere };

    void hold_at_centre(bool& hold, bool down);
    void update_press(bool was_pressed, ButtonEvent event, Release release);
    void show_state();

    ButtonListener* listener_ = nullptr;
    ElementRef<> normal_;
    ElementRef<> pressed_;
    ElementRef<> disabled_;
    std::vector<KeyCode> keys_;
    std::u16string text_;
    Holds holds_;
    Point drag_origin_;
};

} // namespace kivrel
