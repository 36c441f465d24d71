/*
 * Keeps the links of the element tree consistent as children come and go. Insertion and removal
 * update the parent pointer and make the layout stale; `cut_off` marks a whole subtree as
 * discarded and ends the tokens from `life`, by which others can tell that an element is gone.
 */
#include "engine/scene/element.h"

#include <algorithm>
#include <utility>

#include "engine/scene/child_walk.h"
#include "utility/log.h"

namespace kivrel {

Element::~Element() {
    // Expires the token before the members are destroyed, the children among them.
    life_.reset();
}

Element* Element::find_child(std::u16string_view id) const {
    for (const auto& child : children_) {
        if (child->id_ == id) return child.get();
    }
    for (const auto& child : children_) {
        if (Element* found = child->find_child(id)) return found;
    }
    return nullptr;
}

std::size_t Element::index_of(const Element& child) const {
    const auto found = std::ranges::find(children_, &child, &Owned<Element>::get);
    if (found == children_.end()) gluck(u"Element::index_of", u"not a child");
    return found - children_.begin();
}

void Element::insert_child_at(Owned<Element> child, std::size_t index) {
    child->parent_ = this;
    // Needs the parent set above.
    child->inherit_flags();
    children_.insert(children_.begin() + index, std::move(child));
    invalidate_layout();
}

Owned<Element> Element::remove_child(Element& child) {
    const auto slot = children_.begin() + index_of(child);
    Owned<Element> removed = std::move(*slot);
    children_.erase(slot);
    removed->parent_ = nullptr;
    // Otherwise the capture would point to a child that is no longer here.
    if (capture_ == &child) capture_ = nullptr;
    invalidate_layout();
    return removed;
}

void Element::delete_children() {
    // `remove_child` is virtual, so a kind that overrides it sees each removal; dropping its
    // result discards the child.
    const DispatchScope scope;
    while (!children_.empty()) remove_child(*children_.back());
}

void Element::cut_off() {
    // Set before the token goes, so that `life` cannot make a new one, and a second call does
    // nothing.
    if (std::exchange(discarded_, true)) return;
    life_.reset();
    event_listener_ = nullptr;
    on_discarded();
    for (Element& child : ChildWalk(*this)) child.cut_off();
}

std::weak_ptr<const void> Element::life() const {
    if (life_ == nullptr && !discarded_) life_ = std::make_shared<std::byte>();
    return life_;
}

void Element::set_property(std::u16string_view key, std::u16string_view value) {
    for (Element& child : ChildWalk(*this)) child.set_property(key, value);
}

void Element::dump(int depth) const {
    const Point cache_size = cache_surface_.size();
    get_log() << std::u16string(depth, u'\t') << u"{" << id_ << u"} position=" << std::pair(x(), y()) << u" size="
              << std::pair(width(), height()) << u" design_size="
              << std::pair(placement_.horizontal.design_size, placement_.vertical.design_size) << u" rs.size="
              << std::pair(cache_size.x, cache_size.y) << u"\n";
    for (const auto& child : children_) child->dump(depth + 1);
}

} // namespace kivrel
