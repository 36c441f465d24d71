#include "engine/widgets/list/highlight_track.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace kivrel {
namespace {

using Stop = HighlightTrack::Stop;

template <class Test>
const Stop* first_that(const std::vector<Stop>& stops, Heading heading, Test test) {
    const auto search = [&test](auto first, auto last) {
        const auto found = std::find_if(first, last, test);
        return found != last ? &*found : nullptr;
    };
    return heading == Heading::Down ? search(stops.begin(), stops.end()) : search(stops.rbegin(), stops.rend());
}

} // namespace

HighlightTrack::HighlightTrack(const ListRows& rows) : viewport_(rows.viewport()) {
    double top = rows.offset();
    for (const auto& row : rows.all()) {
        const double height = shown_height(*row);
        if (row->selectable() && !collapsing(*row) && height > 0) stops_.push_back({row->index(), {top, height}});
        top += height;
    }
}

const Stop* HighlightTrack::first_visible(Heading heading) const {
    return first_that(stops_, heading, [this](const Stop& stop) {
        const int top = to_pixel(stop.band.top);
        return top + stop.band.height > viewport_.border_min && top < viewport_.height - viewport_.border_max;
    });
}

const Stop* HighlightTrack::next_selectable(double position, Heading heading) const {
    return first_that(stops_, heading, [position, heading](const Stop& stop) {
        return heading == Heading::Down ? stop.index > position : stop.index < position;
    });
}

const Stop& HighlightTrack::nearest(double position) const {
    const auto distance = [position](const Stop& stop) { return std::abs(stop.index - position); };
    return *std::ranges::min_element(stops_.rbegin(), stops_.rend(), {}, distance);
}

Band HighlightTrack::index_to_band(double position) const {
    const auto below = std::ranges::find_if(stops_, [position](const Stop& stop) { return stop.index > position; });
    if (below == stops_.begin() || below == stops_.end()) {
        const Stop& outermost = below == stops_.begin() ? stops_.front() : stops_.back();
        return {outermost.band.top + (position - outermost.index) * outermost.band.height, outermost.band.height};
    }
    const Stop& above = *std::prev(below);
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
