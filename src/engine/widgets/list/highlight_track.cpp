/*
 * Takes a snapshot of the rows that can be highlighted and converts between fractional item
 * indices and pixel positions on it. The queries read only that copy, so a track has to be built
 * anew once the rows scroll or change. index_to_band and band_to_index are inverse to each other,
 * so a caller can move in pixels and keep an index.
 */
#include "engine/widgets/list/highlight_track.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace kivrel {

HighlightTrack::HighlightTrack(const ListRows& rows) : viewport_(rows.viewport()) {
    double top = rows.offset();
    for (const auto& row : rows.all()) {
        const double height = shown_height(*row);
        // Rows left out still add their height below, which keeps the stops in their true places.
        // Heights above zero make the tops strictly increase, so band_to_index never divides by
        // zero.
        if (row->selectable() && !collapsing(*row) && height > 0) stops_.push_back({row->index(), {top, height}});
        top += height;
    }
}

std::optional<ItemRange> HighlightTrack::visible_range() const {
    std::optional<ItemRange> range;
    for (const Stop& stop : stops_) {
        const int top = to_pixel(stop.band.top);
        // A partly visible stop counts too.
        if (top + stop.band.height > viewport_.border_min && top < viewport_.height - viewport_.border_max) {
            range = ItemRange{range ? range->first : stop.index, stop.index};
        }
    }
    return range;
}

std::optional<int> HighlightTrack::next_selectable_index(double position, Heading heading) const {
    std::optional<int> above;
    for (const Stop& stop : stops_) {
        if (heading == Heading::Down && stop.index > position) return stop.index;
        // Stops run downwards, so the last one noted is the nearest above.
        if (heading == Heading::Up && stop.index < position) above = stop.index;
    }
    return above;
}

int HighlightTrack::nearest_index(double position) const {
    const auto distance = [position](const Stop& stop) { return std::abs(stop.index - position); };
    // The first of equals wins, hence the reverse search: between stops 2 and 5, position 3.5
    // gives 5.
    return std::ranges::min_element(stops_.rbegin(), stops_.rend(), {}, distance)->index;
}

Band HighlightTrack::index_to_band(double position) const {
    const auto below = std::ranges::find_if(stops_, [position](const Stop& stop) { return stop.index > position; });
    if (below == stops_.begin() || below == stops_.end()) {
        const Stop& outermost = below == stops_.begin() ? stops_.front() : stops_.back();
        return {outermost.band.top + (position - outermost.index) * outermost.band.height, outermost.band.height};
    }
    const Stop& above = *std::prev(below);
    // With stops 2 at top 100 and 5 at top 190, position 3 has a share of 1/3 and a top of 130.
    const double share = (position - above.index) / (below->index - above.index);
    return {std::lerp(above.band.top, below->band.top, share), std::lerp(above.band.height, below->band.height, share)};
}

double HighlightTrack::band_to_index(double top) const {
    const auto below = std::ranges::find_if(stops_, [top](const Stop& stop) { return stop.band.top > top; });
    if (below == stops_.begin() || below == stops_.end()) {
        const Stop& outermost = below == stops_.begin() ? stops_.front() : stops_.back();
        return outermost.index + (top - outermost.band.top) / outermost.band.height;
    }
    const Stop& above = *std::prev(below);
    return std::lerp(above.index, below->index, (top - above.band.top) / (below->band.top - above.band.top));
}

} // namespace kivrel
