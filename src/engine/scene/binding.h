#pragma once

#include <string_view>

#include "engine/scene/element.h"
#include "engine/scene/skin_error.h"

namespace kivrel {

/// The record of the node `id`. Throws `NodeNotFoundInSkin`.
const ElementRecord& require_node(const Properties& skin, std::u16string_view id);

/// Rebuilds `element` from the node `id`. Throws `NodeNotFoundInSkin`, with nothing changed.
void load_node(Element& element, const Properties& skin, std::u16string_view id);

/// Finds a descendant of `root` and sets its event listener. Null when it is missing or of another kind.
template <class Kind = Element>
Kind* try_bind_element(Element& root, std::u16string_view id, EventListener* listener = nullptr) {
    auto* child = dynamic_cast<Kind*>(root.find_child(id));
    if (child != nullptr) child->set_event_listener(listener);
    return child;
}

/// As `try_bind_element`, for a child that must be there. Throws `NodeNotFound`.
template <class Kind = Element>
Kind& bind_element(Element& root, std::u16string_view id, EventListener* listener = nullptr) {
    Kind* child = try_bind_element<Kind>(root, id, listener);
    if (child == nullptr) throw NodeNotFound(root.id(), id);
    return *child;
}

} // namespace kivrel
