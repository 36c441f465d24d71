#pragma once

#include <optional>
#include <vector>

#include "engine/widgets/list/list_rows.h"

namespace kivrel {

enum class Heading { Up, Down };

/// A stripe across a list.
struct Band {
    double top = 0.0;
    double height = 0.0;
};

struct ItemRange {
    int first = 0;
    int last = 0;
};

/// The rows that the keyboard highlight can stop at, as they lie at one moment: those that have an item, are
/// selectable and have a height. A position is an item index, fractional between two stops.
class HighlightTrack {
public:
    explicit HighlightTrack(const ListRows& rows);

    /// The first and the last item of those that show between the scroll borders, if any does.
    std::optional<ItemRange> visible_range() const;

    /// The item of the first stop beyond `position`.
    std::optional<int> next_selectable_index(double position, Heading heading) const;

    bool empty() const { return stops_.empty(); }

    /// @name On a track that is not empty
    /// @{
    /// Halfway between two stops it is the later one.
    int nearest_index(double position) const;

    int furthest_index(Heading heading) const {
        return (heading == Heading::Down ? stops_.back() : stops_.front()).index;
    }

    /// Between two stops the band is a blend of theirs; beyond the outermost, every item is taken to be as high.
    Band index_to_band(double position) const;

    /// The position whose band starts at `top`.
    double band_to_index(double top) const;
    /// @}

private:
    struct Stop {
        int index = 0;
        Band band;
    };

    std::vector<Stop> stops_; ///< From the top down.
    Viewport viewport_;
};

} // namespace kivrel
