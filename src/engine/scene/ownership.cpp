#include "engine/scene/ownership.h"

#include <utility>
#include <vector>

#include "engine/scene/element.h"

namespace kivrel {
namespace {

thread_local int open_scopes = 0;
thread_local std::vector<std::unique_ptr<Element>> awaiting_release;

} // namespace

void Discard::operator()(Element* element) const {
    std::unique_ptr<Element> doomed(element);
    doomed->parent_ = nullptr;
    doomed->cut_off();
    if (open_scopes > 0) awaiting_release.push_back(std::move(doomed));
}

DispatchScope::DispatchScope() {
    ++open_scopes;
}

DispatchScope::~DispatchScope() {
    if (--open_scopes == 0 && !awaiting_release.empty()) {
        // Taken out first, as a destructor may open a scope of its own.
        const auto released = std::exchange(awaiting_release, {});
    }
}

} // namespace kivrel
