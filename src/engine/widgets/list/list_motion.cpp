#include "engine/widgets/list/list_motion.h"

#include <algorithm>
#include <cmath>

#include "engine/widgets/list/approach.h"

namespace kivrel {
namespace {

constexpr double kFlingSpeedLimit = 2000.0;
constexpr double kFrictionPerSpeed = 2.0;
constexpr double kLeastFriction = 9.0;
constexpr double kHeldFrictionFactor = 5.0;
constexpr double kOverscrollBraking = 50.0;
constexpr double kSpringSpeed = 400.0;

/// Pulled past an end by this share of the list's height, the rows no longer follow the finger.
constexpr double kLongestPull = 0.5;

} // namespace

bool ListMotion::drag(const PointerEvent& event) {
    tracker_.on_move(event);
    if (!tracker_.pressed() || rows_.viewport().height == 0) return false;
    const int distance = tracker_.last_delta().y;
    const double overscroll = std::max(distance > 0 ? past_top() : past_bottom(), 0.0);
    const double give = std::max(1 - overscroll / (kLongestPull * rows_.viewport().height), 0.0);
    rows_.set_offset(rows_.offset() + distance * give);
    clamp_offset();
    return true;
}

void ListMotion::fling() {
    const double speed = std::clamp<double>(-tracker_.velocity().y, -kFlingSpeedLimit, kFlingSpeedLimit);
    velocity_ = past_top() > 0 || past_bottom() > 0 ? 0 : speed;
}

void ListMotion::update(double dt) {
    rows_.set_offset(rows_.offset() + velocity_ * dt);
    clamp_offset();
    rows_.fill_viewport();
    if (rows_.all().empty()) {
        rows_.set_offset(rows_.viewport().border_min);
        stop();
        return;
    }
    clamp_offset();
    if (moving()) brake(dt);
    if (!moving() && !tracker_.pressed()) spring_back(dt);
}

/// Where the last item will rest once the rows have finished growing.
double ListMotion::final_lowest_offset() const {
    return rows_.lowest_offset() - (rows_.target_height() - rows_.content_height());
}

void ListMotion::clamp_offset() {
    if (ends_ == Ends::Rigid && rows_.clamp_offset()) stop();
}

void ListMotion::brake(double dt) {
    const double speed = std::abs(velocity_);
    double deceleration = kFrictionPerSpeed * speed + kLeastFriction;
    if (tracker_.pressed()) deceleration *= kHeldFrictionFactor;

    const double overscroll = velocity_ > 0 ? past_top() : final_lowest_offset() - rows_.offset();
    if (overscroll > 0) deceleration += (overscroll + 1) * kOverscrollBraking;

    velocity_ = std::copysign(std::max(speed - deceleration * dt, 0.0), velocity_);
}

void ListMotion::spring_back(double dt) {
    double offset = rows_.offset();
    const double rest = std::min(std::max(offset, final_lowest_offset()), rows_.highest_offset());
    approach(offset, rest, kSpringSpeed * dt);
    rows_.set_offset(offset);
}

} // namespace kivrel
