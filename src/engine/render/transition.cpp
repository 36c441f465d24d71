/*
 * Runs animations between two pictures and makes them by name. `start` takes the pictures and sets
 * the progress to the end it runs from, `step` moves it on, and `draw` turns it into sizes or
 * positions. On stopping, `step` empties both surfaces, so drawing belongs between `start` and the
 * stop.
 */
#include "engine/render/transition.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/render/flip_transition.h"

namespace kivrel {
namespace {

constexpr double kRunsPerSecond = 5.0;

// Truncates towards zero, so 37.5 becomes 37 and -37.5 becomes -37.
Point scaled(Point point, double factor) {
    return {static_cast<int>(point.x * factor), static_cast<int>(point.y * factor)};
}

/// The to picture grows from the centre, over the from picture.
class ZoomTransition final : public Transition {
public:
    using Curve = double (*)(double progress);

    ZoomTransition(double speed, Curve curve) : Transition(speed), curve_(curve) {}

    std::unique_ptr<Transition> clone() const override { return std::make_unique<ZoomTransition>(speed(), curve_); }

    void draw(RenderSurface& dst, Point origin) const override {
        const Point size = scaled(to().size(), curve_(progress()));
        // Goes first, since the to picture is drawn over it.
        from().blit(dst, origin, CopyOp());
        // Half of the size difference centres the picture. At progress 0.5 "scale" draws a 200 x
        // 100 picture as 50 x 25, offset by 75, 37. A factor above 1 makes the offset negative.
        to().blit_scaled(dst, origin + scaled(to().size() - size, 0.5), size, op());
    }

private:
    Curve curve_;
};

double accelerate(double progress) {
    return progress * progress;
}

// Runs from 0 to 1 but passes 1 at a third of the way, and is about 1.24 at two thirds, so the
// picture outgrows its box before settling.
double overshoot(double progress) {
    const double angle = 1.5 * std::numbers::pi * progress;
    return 1.0 - std::cos(angle) / (angle + 1.0);
}

/// The to picture enters from one side and pushes the from picture out at the other.
class SlideTransition final : public Transition {
public:
    /// `side` is the unit vector from the box towards the side of entry.
    explicit SlideTransition(Point side) : Transition(kFullSpeed), side_(side) {}

    std::unique_ptr<Transition> clone() const override { return std::make_unique<SlideTransition>(side_); }

    void draw(RenderSurface& dst, Point origin) const override {
        const Point size = to().size();
        const Point travel{side_.x * size.x, side_.y * size.y};
        // The two pictures stay one `travel` apart. Entering from the right with width 100, at
        // progress 0.25 the to picture is at 75 and the from picture at -25.
        const Point position = origin + scaled(travel, 1.0 - progress());
        // Must precede both blits, as each picture sticks out of the box while it moves.
        const ClipScope clip(dst, origin, size);
        from().blit(dst, position - travel, CopyOp());
        to().blit(dst, position, op());
    }

private:
    Point side_;
};

constexpr std::array<std::pair<std::u16string_view, Point>, 4> kSides = {
    {{u"right", {1, 0}}, {u"bottom", {0, 1}}, {u"left", {-1, 0}}, {u"top", {0, -1}}}};

} // namespace

void Transition::start(RenderSurface from, Direction direction, RenderSurface to) {
    from_ = std::move(from);
    to_ = std::move(to);
    direction_ = direction;
    progress_ = direction == Direction::Forward ? 0.0 : 1.0;
}

void Transition::step(double dt) {
    // The direction's value is the sign. At full speed a `dt` of 0.05 moves the progress by 0.25.
    progress_ += speed_ * kRunsPerSecond * static_cast<int>(direction_) * dt;
    if ((direction_ == Direction::Forward && progress_ >= 1.0) ||
        (direction_ == Direction::Backward && progress_ <= 0.0)) {
        progress_ = std::clamp(progress_, 0.0, 1.0);
        direction_ = Direction::Stopped;
    }
    // Also reached when `set_direction` stopped the run, so the pictures are freed on the next
    // step.
    if (!running()) {
        from_ = {};
        to_ = {};
    }
}

std::unique_ptr<Transition> make_transition(std::u16string_view name) {
    if (name == u"scale") return std::make_unique<ZoomTransition>(Transition::kFullSpeed, accelerate);
    if (name == u"pop") return std::make_unique<ZoomTransition>(Transition::kHalfSpeed, overshoot);
    if (name == u"flip") return std::make_unique<FlipTransition>();
    for (const auto& [side_name, side] : kSides) {
        if (name == side_name) return std::make_unique<SlideTransition>(side);
    }
    return nullptr;
}

} // namespace kivrel
