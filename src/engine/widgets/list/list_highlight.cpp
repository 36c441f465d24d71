#include "engine/widgets/list/list_highlight.h"

#include <algorithm>
#include <cmath>

namespace kivrel {
namespace {

/// What each press adds. Up to this speed the highlight settles on the next row; above it, it runs on.
constexpr double kKeySpeed = 200.0;
constexpr double kLeastSpeed = 50.0;
constexpr double kSnapDistance = 1.0;

/// How a glide is played to its end at once.
constexpr double kFastForwardStep = 0.1;
constexpr int kFastForwardLimit = 100;

} // namespace

std::optional<Band> ListHighlight::band() const {
    if (!position_) return std::nullopt;
    const HighlightTrack track(rows_);
    return track.empty() ? std::nullopt : std::optional(track.index_to_band(*position_));
}

ListItem* ListHighlight::target_row() const {
    if (!position_) return nullptr;
    const HighlightTrack track(rows_);
    if (track.empty()) return nullptr;
    // A glide that runs on above the key speed would settle on the next stop too, were the key let go now.
    const std::optional<int> next = velocity_ != 0 ? track.next_selectable_index(*position_, heading()) : std::nullopt;
    return rows_.find(next.value_or(track.nearest_index(*position_)));
}

void ListHighlight::clear() {
    position_.reset();
    velocity_ = 0;
}

void ListHighlight::on_key_pressed(Heading heading) {
    rows_.fill_viewport();
    // Strokes come much faster than a glide ends, from a wheel even within one frame, and each is worth a row.
    if (!key_held_) finish_glide();
    key_held_ = true;

    if (!position_) {
        const std::optional<ItemRange> visible = HighlightTrack(rows_).visible_range();
        if (!visible) return;
        position_ = heading == Heading::Down ? visible->first : visible->last;
    }
    velocity_ += heading == Heading::Down ? kKeySpeed : -kKeySpeed;
}

void ListHighlight::on_key_released() {
    key_held_ = false;
    velocity_ = std::clamp(velocity_, -kKeySpeed, kKeySpeed);
}

void ListHighlight::on_item_inserted(int index) {
    if (position_ && index <= *position_) ++*position_;
}

void ListHighlight::on_item_removed(int index) {
    if (position_ && index < *position_) position_ = std::max<double>(*position_ - 1, index);
}

bool ListHighlight::update(double dt) {
    if (!position_) return false;
    const std::optional<double> before = position_;
    const bool gliding = velocity_ != 0;
    if (gliding) glide(dt);
    if (position_ && velocity_ == 0) rest_on_nearest_row();
    return gliding || position_ != before;
}

void ListHighlight::finish_glide() {
    for (int step = 0; step < kFastForwardLimit && velocity_ != 0; ++step) update(kFastForwardStep);
}

void ListHighlight::glide(double dt) {
    // Insertions may have carried its item far out of view.
    const double position = std::clamp<double>(*position_, rows_.begin(), rows_.end());
    position_ = position;

    const HighlightTrack track(rows_);
    const std::optional<int> next = track.next_selectable_index(position, heading());
    if (!next) { // Unless the list ends here, scrolling brings one.
        if (!rows_.scroll_within_ends(-velocity_ * dt)) velocity_ = 0;
        return;
    }

    const bool settling = std::abs(velocity_) <= kKeySpeed;
    const int goal = settling ? *next : track.furthest_index(heading());
    const double goal_top = track.index_to_band(goal).top;
    Band band = track.index_to_band(position);
    const double distance = std::abs(goal_top - band.top);
    if (settling && distance > kSnapDistance) slow_down_for(distance, dt);

    const bool arrived = distance <= std::max(std::abs(velocity_) * dt, kSnapDistance);
    band.top = arrived ? goal_top : band.top + velocity_ * dt;
    position_ = arrived ? goal : track.band_to_index(band.top);
    keep_centred(band);
    if (settling && arrived) velocity_ = 0;
}

/// Applies the constant deceleration that would stop the highlight after exactly `distance`.
void ListHighlight::slow_down_for(double distance, double dt) {
    const double deceleration = velocity_ * velocity_ / (2 * distance);
    velocity_ = std::copysign(std::max(std::abs(velocity_) - deceleration * dt, kLeastSpeed), velocity_);
}

/// The list starts to scroll once the highlight has passed the middle.
void ListHighlight::keep_centred(const Band& band) {
    const Viewport view = rows_.viewport();
    const double middle = (view.border_min + view.height - view.border_max) / 2.0;
    const double excess = band.top + band.height / 2 - middle;
    if (excess * velocity_ > 0) rows_.scroll_within_ends(-excess);
}

/// Its own row may have been removed, or pushed out of view.
void ListHighlight::rest_on_nearest_row() {
    const ListItem* nearest = target_row(); // At rest, the nearest row.
    position_ = nearest != nullptr ? std::optional<double>(nearest->index()) : std::nullopt;
}

} // namespace kivrel
