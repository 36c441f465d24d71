#pragma once

#include <vector>

#include "engine/widgets/list/list_rows.h"

namespace kivrel {

enum class Heading { Up, Down };

/// A stripe across a list.
struct Band {
    double top = 0.0;
    double height = 0.0;
};

/// The rows that the keyboard highlight can stop at, as they lie at one moment: those that have an item, are
/// selectable and have a height. A position is an item index, fractional between two stops.
class HighlightTrack {
public:
    struct Stop {
        int index = 0;
        Band band;
    };

    explicit HighlightTrack(const ListRows& rows);

    /// Of the stops that show between the scroll borders, the first that one meets when going that way.
    const Stop* first_visible(Heading heading) const;

    /// The first stop beyond `position`, or null.
    const Stop* next_selectable(double position, Heading heading) const;

    bool empty() const { return stops_.empty(); }

    /// @name On a track that is not empty
    /// @{
    /// Halfway between two stops it is the lower one.
    const Stop& nearest(double position) const;

    const Stop& furthest(Heading heading) const { return heading == Heading::Down ? stops_.back() : stops_.front(); }

    /// Between two stops the band is a blend of theirs; beyond the outermost, every item is taken to be as high.
    Band index_to_band(double position) const;

    /// The position whose band starts at `top`.
    double band_to_index(double top) const;
    /// @}

private:
    std::vector<Stop> stops_; ///< From the top down.
    Viewport viewport_;
};

} // namespace kivrel
