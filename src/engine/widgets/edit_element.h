#pragma once

#include "engine/scene/editable.h"
#include "engine/widgets/edit_listener.h"
#include "engine/widgets/text_element.h"

namespace kivrel {

/// The kind "edit": a text over which the native text box opens when it is pressed. It keeps the box in step with its
/// text and place, and closes it when it is hidden or goes.
class EditElement : public TextElement, public Editable {
public:
    using Listener = EditListener;

    EditElement() = default;
    ~EditElement() override;

    /// Also the event listener.
    void set_listener(EditListener* listener);

    bool has_focus() const;
    void take_focus();

    void set_text(std::u16string_view text) override;
    void load(const Properties& skin, const ElementRecord& record) override;
    void layout(Axis axis) override;
    bool on_pointer(const PointerEvent& event) override;

    EditState edit_state() const override;
    void on_edited(std::u16string_view text) override { set_text(text); }

protected:
    void on_discarded() override;
    void on_visibility_changed(bool effective) override;

private:
    void keep_box_in_step();
    void give_up_focus() const;

    EditListener* listener_ = nullptr;
    Color background_;
};

} // namespace kivrel
