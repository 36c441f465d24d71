#include "engine/scene/element_kinds.h"

#include <functional>
#include <map>

#include "engine/scene/skin_error.h"

namespace kivrel {
namespace {

auto& element_kinds() {
    static std::map<std::u16string, ElementFactory, std::less<>> kinds;
    return kinds;
}

} // namespace

void register_element_kind(std::u16string_view kind, ElementFactory factory) {
    if (!element_kinds().emplace(kind, factory).second) throw NodeAlreadyRegistered(kind);
}

void unregister_element_kind(std::u16string_view kind) {
    element_kinds().erase(std::u16string(kind));
}

Owned<Element> create_element(std::u16string_view kind) {
    const auto found = element_kinds().find(kind);
    if (found == element_kinds().end()) throw NodeNotRegistered(kind);
    return found->second();
}

} // namespace kivrel
