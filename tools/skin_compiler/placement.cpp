/*
 * Rewrites the placement attributes of one element in place. derive_anchor picks an anchor for
 * each axis, then join_into_point folds the x and y attributes into points. The anchors must come
 * first, because joining takes away the names from which they are derived.
 */
#include "skin_compiler/placement.h"

namespace kivrel::skin_compiler {
namespace {

struct AxisNames {
    const char* anchor;
    const char* min;
    const char* size;
    const char* max;
};

void derive_anchor(Tag& element, const AxisNames& axis) {
    // Without a size on this axis no anchor is added.
    if (!element.attributes.contains(axis.size)) return;
    const bool has_min = element.attributes.contains(axis.min);
    const bool has_max = element.attributes.contains(axis.max);
    const char* side = has_min ? "MIN_SIDE" : "MAX_SIDE";
    // Both sides or neither give CENTER. width=40 with left=5 gives MIN_SIDE, and try_emplace
    // leaves an anchor that is already there alone.
    element.attributes.try_emplace(axis.anchor, Value{has_min == has_max ? "CENTER" : side, element.where});
}

void join_into_point(Tag& element, const QString& x_name, const QString& y_name, const QString& point_name) {
    const std::optional<Value> x = element.take(x_name);
    const std::optional<Value> y = element.take(y_name);
    if (!x && !y) return;
    // The missing half of a pair counts as 0: left=5 alone becomes the point "5,0".
    const Value zero{"0", element.where};
    const Value point{x.value_or(zero).text + ',' + y.value_or(zero).text, x.value_or(y.value_or(zero)).where};
    if (!element.attributes.emplace(point_name, point).second) {
        point.where.fail(point_name + " cannot be mixed with " + x_name + " or " + y_name);
    }
}

} // namespace

void expand_placement(Tag& element) {
    derive_anchor(element, {"anchor_x", "left", "width", "right"});
    derive_anchor(element, {"anchor_y", "top", "height", "bottom"});
    join_into_point(element, "left", "top", "border_min");
    join_into_point(element, "width", "height", "design_size");
    join_into_point(element, "right", "bottom", "border_max");
}

} // namespace kivrel::skin_compiler
