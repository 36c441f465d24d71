#pragma once

#include "engine/render/geometry.h"

namespace kivrel {

/// Trees are laid out one axis at a time, horizontally first, since a height may depend on a width.
enum class Axis { Horizontal, Vertical };

constexpr int along(Axis axis, Point point) {
    return axis == Axis::Horizontal ? point.x : point.y;
}

/// One value for each axis.
template <class T>
struct PerAxis {
    T horizontal{};
    T vertical{};

    constexpr T& operator[](Axis axis) { return axis == Axis::Horizontal ? horizontal : vertical; }
    constexpr const T& operator[](Axis axis) const { return axis == Axis::Horizontal ? horizontal : vertical; }
};

} // namespace kivrel
