#pragma once

#include "engine/scene/event_listener.h"

namespace kivrel {

class EditListener : public virtual EventListener {
public:
    /// The text of `edit` changed, by typing or by code.
    virtual void on_changed(Element& edit) = 0;
};

} // namespace kivrel
