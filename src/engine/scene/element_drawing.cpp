#include "engine/scene/child_walk.h"
#include "engine/scene/element.h"

namespace kivrel {

void Element::request_repaint() {
    for (Element* element = this; element != nullptr; element = element->parent_) element->repaint_ = true;
}

void Element::update(double dt) {
    if (transition_running()) {
        transition_->step(dt);
        request_repaint();
        return;
    }
    for (Element& child : ChildWalk(*this)) child.update(dt);
}

void Element::draw(RenderSurface& surface, Point origin) {
    if (transition_running()) {
        transition_->draw(surface, origin);
        return;
    }
    if (!visible_.own) return;
    const DispatchScope scope;
    if (cached_) {
        render_cache().blit(surface, origin, *cache_op_);
    } else {
        paint(surface, origin);
    }
    repaint_ = false;
}

void Element::paint(RenderSurface& surface, Point origin) {
    for (Element& child : ChildWalk(*this)) child.draw(surface, origin + child.position() - position());
}

RenderSurface& Element::render_cache() {
    const bool up_to_date = cached_ && !repaint_ && cache_surface_.size() == size();
    if (!up_to_date) {
        cache_surface_.recreate(size());
        cache_surface_.fill({}, size(), ColorFillOp(kColorKey));
        paint(cache_surface_, {});
    }
    return cache_surface_;
}

} // namespace kivrel
