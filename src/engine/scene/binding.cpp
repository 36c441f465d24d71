/*
 * Turns the skin's answer that a node is missing into `NodeNotFoundInSkin`, for callers that
 * cannot go on without it.
 */
#include "engine/scene/binding.h"

#include "engine/scene/properties.h"

namespace kivrel {

const ElementRecord& require_node(const Properties& skin, std::u16string_view id) {
    const ElementRecord* record = skin.find_node(id);
    if (record == nullptr) throw NodeNotFoundInSkin(id);
    return *record;
}

void load_node(Element& element, const Properties& skin, std::u16string_view id) {
    if (!element.load_from_skin(skin, id)) throw NodeNotFoundInSkin(id);
}

} // namespace kivrel
