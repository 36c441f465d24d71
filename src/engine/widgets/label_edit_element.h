#pragma once

#include "engine/widgets/button_element.h"
#include "engine/widgets/edit_element.h"

namespace kivrel {

/// The kind "label_edit": the edit "#edit", the placeholder "#text" that shows while it is empty, and the optional
/// button "clear" that shows while it is not.
class LabelEditElement : public Element, private EditListener, private ButtonListener {
public:
    void set_listener(EditListener* listener) { listener_ = listener; }

    /// Both exist once the element is loaded.
    EditElement& edit() const { return *edit_; }
    TextElement& label() const { return *label_; }

    void load(const Properties& skin, const ElementRecord& record) override;

protected:
    void on_discarded() override { listener_ = nullptr; }

private:
    void on_changed(Element& edit) override;
    void on_click(ButtonElement& button, const ButtonEvent& event) override;
    void show_label_or_clear();

    EditElement* edit_ = nullptr;
    TextElement* label_ = nullptr;
    ButtonElement* clear_ = nullptr;
    EditListener* listener_ = nullptr;
};

} // namespace kivrel
