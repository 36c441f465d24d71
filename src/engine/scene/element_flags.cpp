#include <utility>

#include "engine/scene/child_walk.h"
#include "engine/scene/element.h"

namespace kivrel {

void Element::set_visible(bool visible) {
    if (visible == visible_.own) return;
    if (transition_running()) transition_ = transition_->clone(); // It runs the wrong way now; a clone is stopped.
    change_visible(visible);
}

void Element::set_visible_animated(bool visible) {
    if (visible == visible_.own) return;
    const DispatchScope scope;
    if (visible) {
        change_visible(true);
        start_transition(Transition::Direction::Forward);
    } else {
        start_transition(Transition::Direction::Backward);
        change_visible(false);
    }
}

void Element::start_transition(Transition::Direction direction) {
    if (transition_running()) {
        transition_->set_direction(direction);
    } else if (transition_ != nullptr) {
        settle_tree_layout();
        RenderSurface picture = std::move(render_cache());
        if (cache_op_ != nullptr) transition_->set_op(cache_op_->clone());
        transition_->start({}, direction, std::move(picture));
    }
}

void Element::change_visible(bool visible) {
    const DispatchScope scope;
    visible_.own = visible;
    if (visible_.inherited) on_visibility_changed(visible);
    request_repaint();
    if (parent_ != nullptr) {
        parent_->on_child_visibility_changed();
        parent_->cancel_capture_if_hidden();
    }
}

void Element::refresh_visible() {
    const bool before = visible_.effective();
    visible_.inherited = parent_->visible_.effective();
    if (visible_.effective() != before) on_visibility_changed(!before);
}

void Element::on_visibility_changed(bool effective) {
    for (Element& child : ChildWalk(*this)) child.refresh_visible();
    request_repaint();
    if (!effective) {
        cache_surface_ = {};
        cancel_capture();
    }
}

void Element::set_enabled(bool enabled) {
    if (enabled == enabled_.own) return;
    const DispatchScope scope;
    enabled_.own = enabled;
    if (enabled_.inherited) on_enabled_changed(enabled);
    request_repaint();
}

void Element::refresh_enabled() {
    const bool before = enabled_.effective();
    enabled_.inherited = parent_->enabled_.effective();
    if (enabled_.effective() != before) on_enabled_changed(!before);
}

void Element::on_enabled_changed(bool /*effective*/) {
    for (Element& child : ChildWalk(*this)) child.refresh_enabled();
    request_repaint();
}

/// For a subtree that has just been inserted, which gets no notices.
void Element::inherit_flags() {
    const bool visible = parent_->visible_.effective();
    const bool enabled = parent_->enabled_.effective();
    if (visible == visible_.inherited && enabled == enabled_.inherited) return;
    visible_.inherited = visible;
    enabled_.inherited = enabled;
    for (const auto& child : children_) child->inherit_flags();
}

} // namespace kivrel
