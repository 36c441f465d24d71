#pragma once

#include <optional>
#include <string>

#include "engine/scene/editable.h"
#include "host/display_output.h"
#include "host/message_loop.h"
#include "platform/ui/text_box.h"
#include "platform/ui/window.h"

namespace kivrel {

/// Keeps the platform's text box over the field that is being edited, with the same text and look. The on-screen
/// keyboard comes up with the box if it was up when a box last closed, even in an earlier run.
class NativeTextBox {
public:
    NativeTextBox(platform::Window& window, DisplayOutput& display, MessageLoop& loop);

    Editable* owner() const { return owner_; }

    /// Opens the box over `editable`, moves it there or brings it in step with it; null closes it.
    void set_owner(Editable* editable);

    /// A concealed box takes typing all the same.
    void set_concealed(bool concealed);

private:
    void open(platform::TextBox::Lines lines);
    void close();
    void report_change();
    std::u16string get_edit_text() const;

    platform::Window& window_;
    DisplayOutput& display_;
    MessageLoop& loop_;
    std::optional<platform::TextBox> box_;
    Editable* owner_ = nullptr;
    bool keyboard_preferred_;
};

} // namespace kivrel
