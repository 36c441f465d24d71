#pragma once

#include "engine/widgets/button_listener.h"

namespace kivrel {

class MultiElement;

enum class ChangedBy { Program, User };

class ToggleListener : public virtual EventListener {
public:
    /// The button of the shown frame was clicked. Unless overridden, the element advances.
    virtual void on_click(MultiElement& element, const ButtonEvent& event);
    virtual void on_state_changed(MultiElement& element, ChangedBy changed_by) = 0;
    virtual void on_press_changed(MultiElement& /*element*/, const ButtonEvent& /*event*/) {}
};

} // namespace kivrel
