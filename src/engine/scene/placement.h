#pragma once

#include <algorithm>
#include <optional>
#include <string_view>

namespace kivrel {

/// What an element asks for on one axis.
struct Measure {
    int preferred = 0;
    int minimum = 0;

    void raise_to(Measure other) {
        preferred = std::max(preferred, other.preferred);
        minimum = std::max(minimum, other.minimum);
    }

    friend bool operator==(Measure, Measure) = default;
};

/// How a child is tied to its parent on one axis. A `NoSize` child may overflow its parent and never enlarges it.
enum class AnchorMode {
    MinSide,
    BothSide,
    MaxSide,
    Ratio,
    Center,
    MinSideNoSize,
    MaxSideNoSize,
    BothSideNoSize,
    CenterNoSize,
};

/// The mode of exactly that name ("MIN_SIDE", "CENTER_NO_SIZE").
std::optional<AnchorMode> parse_anchor_mode(std::u16string_view name);

/// Where an element wants to be inside its parent, on one axis.
struct Placement {
    AnchorMode anchor = AnchorMode::BothSide;
    int border_min = 0; ///< The margin to the left or top.
    int design_size = 0;
    int border_max = 0; ///< The margin to the right or bottom.

    int borders() const { return border_min + border_max; }

    /// The size given to an element that prefers `preferred`, in a parent of size `parent`. Never negative.
    int anchor_size(int preferred, int parent) const;

    /// The distance from the parent's left or top to an element of that size.
    int anchor_offset(int size, int parent) const;

    /// The room that an element of that size asks of its parent.
    int anchor_extent(int size) const;
};

} // namespace kivrel
