#pragma once

#include <string_view>

#include "engine/scene/binding.h"
#include "engine/widgets/button_element.h"
#include "engine/widgets/label_edit_element.h"
#include "engine/widgets/multi_element.h"

namespace kivrel {

/// Finds a button, or with `<MultiElement>` a multinode, below `root` and sets its listener.
/// Null when it is missing or of another kind.
template <class Kind = ButtonElement>
Kind* try_bind_button(Element& root, std::u16string_view id, typename Kind::Listener* listener) {
    Kind* button = try_bind_element<Kind>(root, id);
    if (button != nullptr) button->set_listener(listener);
    return button;
}

/// As `try_bind_button`, for a child that must be there. Throws `NodeNotFound`.
template <class Kind = ButtonElement>
Kind& bind_button(Element& root, std::u16string_view id, typename Kind::Listener* listener) {
    Kind& button = bind_element<Kind>(root, id);
    button.set_listener(listener);
    return button;
}

/// Throws `NodeNotFound`.
inline LabelEditElement& bind_label_edit(Element& root, std::u16string_view id, EditListener* listener) {
    auto& label_edit = bind_element<LabelEditElement>(root, id);
    label_edit.set_listener(listener);
    return label_edit;
}

} // namespace kivrel
