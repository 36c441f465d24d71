#pragma once

#include "engine/scene/event_listener.h"

namespace kivrel {

class ButtonElement;

struct ButtonEvent {
    int x = 0;
    int y = 0;
    bool cancelled = false; ///< A cancelled change of the press never leads to a click.
};

struct DragEvent {
    int x = 0;
    int y = 0;
    int dx = 0; ///< Since the last event.
    int dy = 0;
    int keep_x = 0; ///< Set by the listener: the movement that it did not use, and wants again in the next delta.
    int keep_y = 0;
};

class ButtonListener : public virtual EventListener {
public:
    virtual void on_click(ButtonElement& button, const ButtonEvent& event) = 0;
    virtual void on_press_changed(ButtonElement& /*button*/, const ButtonEvent& /*event*/) {}
    virtual void on_drag(ButtonElement& /*button*/, DragEvent& /*event*/) {}
};

} // namespace kivrel
