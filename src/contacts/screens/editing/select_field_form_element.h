#pragma once

#include <functional>

#include "contacts/model/contact_field.h"
#include "engine/scene/list_item.h"
#include "engine/scene/properties.h"
#include "engine/widgets/button_listener.h"

namespace kivrel::contacts {

/// The row of one kind in the kind chooser.
class SelectFieldFormElement : public ListItem, private ButtonListener {
public:
    /// Told the row's index when its button is tapped.
    using Action = std::function<void(int)>;

    SelectFieldFormElement(const Properties& bundle, ContactFieldKind kind, Action on_action);

private:
    void on_click(ButtonElement& /*action*/, const ButtonEvent& /*event*/) override { on_action_(index()); }

    Action on_action_;
};

} // namespace kivrel::contacts
