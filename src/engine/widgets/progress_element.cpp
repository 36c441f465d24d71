/*
 * Lays out the children as usual, except that the line's size follows the fraction.
 */
#include "engine/widgets/progress_element.h"

#include <algorithm>

#include "engine/scene/binding.h"
#include "engine/scene/child_walk.h"

namespace kivrel {

void ProgressElement::set_fraction(double fraction) {
    fraction_ = fraction;
    invalidate_layout();
}

void ProgressElement::load(const Properties& skin, const ElementRecord& record) {
    Element::load(skin, record);
    line_ = try_bind_element(*this, u"#line");
}

void ProgressElement::layout(Axis axis) {
    for (Element& child : ChildWalk(*this)) {
        if (&child == line_.get()) {
            // With an extent of 200, an `anchor_extent(0)` of 20 and a fraction of 0.25, the line
            // prefers 45. Negative room gives 0.
            const int room = extent(axis) - child.placement(axis).anchor_extent(0);
            layout_child(child, axis, std::max(static_cast<int>(room * fraction_), 0));
        } else {
            layout_child(child, axis);
        }
    }
}

} // namespace kivrel
