#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/scene/element_ref.h"
#include "engine/scene/stage.h"
#include "engine/widgets/button_element.h"
#include "engine/widgets/text_element.h"
#include "host/timer.h"

namespace kivrel::contacts {

class KeyboardListener {
public:
    virtual ~KeyboardListener() = default;

    virtual void on_text_changed(std::u16string_view text) = 0;
    virtual void on_closed() = 0;
    virtual void on_call(std::u16string_view number) = 0;
};

enum class CallButton { Hidden, Shown };

/// The dial pad. It is no element: it works the keys and the text of the node "KeyboardContainer" in its owner's tree.
/// Holding backspace, "0" or "#" clears the text or types "+" or "*" instead.
class KeyboardContainer : private TimerListener, private ButtonListener {
public:
    explicit KeyboardContainer(KeyboardListener& listener) : listener_(listener) {}

    /// Binds the pad below `parent`, and leaves it closed.
    void reload_skin(Element& parent);

    bool is_open() const { return node_->visible(); }
    void show(CallButton call_button);

    /// Empties the text first. A pad that is closed already stays as it is.
    void close(Animate animate);

    const std::u16string& text() const { return text_->text(); }
    void set_text(const std::u16string& text);
    void type(std::u16string_view characters);

    /// False when there is nothing to erase.
    bool erase_last();

private:
    void on_click(ButtonElement& button, const ButtonEvent& event) override;
    void on_press_changed(ButtonElement& button, const ButtonEvent& event) override;
    void on_timer(Timer& timer) override;

    void offer_backspace_or_close(bool has_text);

    KeyboardListener& listener_;
    Element* node_ = nullptr;
    TextElement* text_ = nullptr;
    std::array<ButtonElement*, 10> digits_{};
    ButtonElement* backspace_ = nullptr;
    ButtonElement* hash_ = nullptr;
    ButtonElement* call_ = nullptr;
    ButtonElement* close_ = nullptr;
    ElementRef<ButtonElement> held_button_;
    Timer timer_{*this};
};

} // namespace kivrel::contacts
