#include "engine/scene/child_walk.h"
#include "engine/scene/element.h"

namespace kivrel {

void Element::set_design_size(Point size) {
    if (size == Point{placement_.horizontal.design_size, placement_.vertical.design_size}) return;
    placement_.horizontal.design_size = size.x;
    placement_.vertical.design_size = size.y;
    invalidate_layout();
}

void Element::invalidate_layout() {
    for (Element* element = this; element != nullptr; element = element->parent_) {
        element->measure_ = {};
        element->pending_ = {true, true};
    }
}

Measure Element::measure(Axis axis) {
    if (measure_[axis]) return *measure_[axis];
    const DispatchScope scope;
    const Measure measured = measure_content(axis);
    measure_[axis] = measured;
    return measured;
}

Measure Element::measure_content(Axis axis) {
    Measure result;
    result.raise_to({placement_[axis].design_size, placement_[axis].design_size});
    for (Element& child : ChildWalk(*this)) {
        const Measure wanted = child.measure(axis);
        const int room = child.placement(axis).anchor_extent(wanted.preferred);
        result.raise_to({room, room - (wanted.preferred - wanted.minimum)});
    }
    return result;
}

void Element::place(Axis axis, int position, int extent) {
    if (position == position_[axis] && extent == extent_[axis] && !pending_[axis] && !layout_pending()) return;
    const DispatchScope scope;
    position_[axis] = position;
    extent_[axis] = extent;
    repaint_ = true;
    pending_.vertical = axis == Axis::Horizontal;
    if (axis == Axis::Horizontal) measure_.vertical.reset();
    notify_placed(axis);
    layout(axis);
    if (axis == Axis::Horizontal) {
        pending_.horizontal = false; // Only now: a rich text makes its children during this pass, and places them too.
    }
}

void Element::notify_placed(Axis axis) {
    if (event_listener_ == nullptr) return;
    if (axis == Axis::Horizontal) {
        event_listener_->on_horizontal_layout(*this);
    } else {
        event_listener_->on_vertical_layout(*this);
    }
}

void Element::layout(Axis axis) {
    for (Element& child : ChildWalk(*this)) layout_child(child, axis);
}

void Element::layout_child(Element& child, Axis axis, int preferred) {
    const Placement& placement = child.placement(axis);
    const int size = placement.anchor_size(preferred, extent(axis));
    child.place(axis, position(axis) + placement.anchor_offset(size, extent(axis)), size);
}

/// Lays the whole tree out within the place that its root has.
void Element::settle_tree_layout() {
    Element* root = this;
    while (root->parent_ != nullptr) root = root->parent_;
    const bool was_pending = root->layout_pending();
    root->set_horizontal(root->x(), root->width());
    root->set_vertical(root->y(), root->height());
    // A list still has to learn that this row may want another height.
    root->pending_.vertical |= was_pending;
}

} // namespace kivrel
