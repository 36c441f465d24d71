#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/widgets/button_element.h"
#include "engine/widgets/table_element.h"
#include "engine/widgets/text_element.h"

namespace kivrel {

class AlphabetRuler;

struct RulerEvent {
    int index = 0; ///< In the full list of letters.
    std::u16string letter;
    bool pressed = false;   ///< False at the end of a press.
    bool cancelled = false; ///< That end was no release.
};

class RulerListener {
public:
    virtual ~RulerListener() = default;

    virtual void on_ruler_letter(AlphabetRuler& ruler, const RulerEvent& event) = 0;
};

/// The letter strip beside a list. It is no element: it fills the table "ruler_table" with as many letters as fit, and
/// reports the letter under a finger on "ruler_button" or the optional "ruler_button2". The table's height spans all
/// the letters, and each label shows the one that a finger on its centre reaches.
class AlphabetRuler : private ButtonListener {
public:
    /// `style` names the skin node that every label is loaded from.
    AlphabetRuler(RulerListener& listener, std::u16string_view style) : listener_(listener), style_(style) {}

    /// Binds the ruler below `root`, anew after every reload. `skin` must outlive the ruler. Throws a `SkinError`.
    void load(Element& root, const Properties& skin);

    void set_letters(std::vector<std::u16string> letters);

    /// Appends `letter` unless it is the last one already.
    static void append_letter(std::vector<std::u16string>& letters, std::u16string_view letter);

private:
    void on_click(ButtonElement& /*button*/, const ButtonEvent& /*event*/) override {}
    void on_press_changed(ButtonElement& button, const ButtonEvent& event) override;
    void on_drag(ButtonElement& button, DragEvent& event) override;
    void on_vertical_layout(Element& element) override;

    Owned<TextElement> make_label() const;
    std::size_t labels_that_fit() const;
    void set_label_count(std::size_t count);
    void relayout();
    void show_letters() const;
    void show_letter(TextElement& label) const;
    std::optional<int> hit(int y) const;
    void report(int y, RulerEvent event);

    RulerListener& listener_;
    std::u16string style_;
    const Properties* skin_ = nullptr;
    int label_height_ = 0;
    ElementRef<ButtonElement> button_;
    ElementRef<TableElement> table_;
    std::vector<TextElement*> labels_; ///< Owned by the table, and valid while it is.
    std::vector<std::u16string> letters_;
};

} // namespace kivrel
