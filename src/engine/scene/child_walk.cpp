/*
 * Copies the children's pointers before the loop starts, into the inline array when they fit, so
 * that later changes to the parent's list leave the walk's own list intact.
 */
#include "engine/scene/child_walk.h"

#include <algorithm>

namespace kivrel {

ChildWalk::ChildWalk(const Element& parent, Order order) : parent_(parent) {
    const auto children = parent.children();
    if (children.size() <= kFew) {
        children_ = std::span(few_).first(children.size());
    } else {
        many_.resize(children.size());
        children_ = many_;
    }
    std::ranges::transform(children, children_.begin(), &Owned<Element>::get);
    if (order == Order::LastToFirst) std::ranges::reverse(children_);
}

} // namespace kivrel
