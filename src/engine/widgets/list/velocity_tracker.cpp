#include "engine/widgets/list/velocity_tracker.h"

#include <cstdint>
#include <cstdlib>

namespace kivrel {
namespace {

constexpr int kDeadZone = 10;
constexpr std::size_t kMaxSamples = 25;
constexpr int kWindowMs = 250;
constexpr int kShortestSpanMs = 50;
constexpr int kMsPerSecond = 1000;

Point point_of(const PointerEvent& event) {
    return {event.x, event.y};
}

std::int64_t ms_between(const PointerEvent& earlier, const PointerEvent& later) {
    return std::int64_t{later.time} - earlier.time;
}

} // namespace

void VelocityTracker::on_button(const PointerEvent& event) {
    pressed_ = event.down;
    if (!event.down) {
        on_move(event);
        return;
    }
    samples_.assign(1, event);
    press_point_ = point_of(event);
    last_delta_ = {};
    still_ = true;
}

void VelocityTracker::on_move(const PointerEvent& event) {
    const Point distance = point_of(event) - press_point_;
    still_ = still_ && std::abs(distance.x) < kDeadZone && std::abs(distance.y) < kDeadZone;
    if (!still_) add_sample(event);
}

Point VelocityTracker::velocity() const {
    if (samples_.empty()) return {};
    const std::int64_t span = ms_between(samples_.front(), samples_.back());
    if (span < kShortestSpanMs) return {};
    const Point way = point_of(samples_.front()) - point_of(samples_.back());
    return {static_cast<int>(way.x * kMsPerSecond / span), static_cast<int>(way.y * kMsPerSecond / span)};
}

void VelocityTracker::add_sample(const PointerEvent& event) {
    if (!samples_.empty()) last_delta_ = point_of(event) - point_of(samples_.back());
    samples_.push_back(event);
    while (samples_.size() > kMaxSamples || ms_between(samples_.front(), event) > kWindowMs) {
        samples_.erase(samples_.begin());
    }
}

} // namespace kivrel
