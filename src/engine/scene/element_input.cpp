#include <utility>

#include "engine/scene/child_walk.h"
#include "engine/scene/element.h"

namespace kivrel {

bool Element::hit_test(Point point) const {
    return Rect::at(position(), size()).contains(point);
}

bool Element::on_pointer(const PointerEvent& event) {
    if (Element* holder = capture_) {
        const DispatchScope scope;
        if (!event.down || event.cancelled) capture_ = nullptr;
        holder->on_pointer(event);
        return true;
    }
    for (Element& child : ChildWalk(*this, ChildWalk::Order::LastToFirst)) {
        if (offer_pointer(child, event)) return true;
    }
    return false;
}

bool Element::offer_pointer(Element& child, const PointerEvent& event) {
    const bool reachable =
        child.hit_test({event.x, event.y}) && child.effectively_visible() && child.effectively_enabled();
    if (!reachable || !child.on_pointer(event)) return false;
    // The press itself may have removed or hidden the child.
    if (event.down && child.parent_ == this) {
        capture_ = &child;
        cancel_capture_if_hidden();
    }
    return true;
}

void Element::cancel_capture() {
    if (Element* holder = std::exchange(capture_, nullptr)) holder->on_pointer({.cancelled = true});
}

void Element::cancel_capture_if_hidden() {
    if (capture_ != nullptr && !capture_->effectively_visible()) cancel_capture();
}

void Element::on_pointer_move(const PointerEvent& event) {
    if (capture_ != nullptr) {
        const DispatchScope scope;
        capture_->on_pointer_move(event);
    }
}

bool Element::on_key(const KeyEvent& event) {
    for (Element& child : ChildWalk(*this)) {
        if (child.visible() && child.on_key(event)) return true;
    }
    return false;
}

bool Element::on_text(std::u16string_view /*text*/) {
    return false;
}

} // namespace kivrel
