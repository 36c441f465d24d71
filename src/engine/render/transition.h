#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "engine/render/render_surface.h"

namespace kivrel {

/// An animation between two rendered pictures: progress 0 shows the from picture and 1 the to picture.
class Transition {
public:
    enum class Direction { Backward = -1, Stopped = 0, Forward = 1 };

    static constexpr double kFullSpeed = 1.0; ///< A whole run takes 0.2 s.
    static constexpr double kHalfSpeed = 0.5;

    virtual ~Transition() = default;

    /// A fresh, stopped transition of the same kind, with the default operation.
    virtual std::unique_ptr<Transition> clone() const = 0;

    /// Takes over both pictures (`from` may be empty) and runs from the start, or from the end when backward.
    void start(RenderSurface from, Direction direction, RenderSurface to);

    /// Advances by `dt` seconds. At either end it stops and frees both pictures.
    void step(double dt);

    /// Draws the current frame with the to picture's top-left at `origin`. Only meaningful while it runs.
    virtual void draw(RenderSurface& dst, Point origin) const = 0;

    Direction direction() const { return direction_; }
    bool running() const { return direction_ != Direction::Stopped; }
    double progress() const { return progress_; }

    /// Runs on from the current progress in the given direction.
    void set_direction(Direction direction) { direction_ = direction; }

    /// Replaces the keyed copy through which the to picture is drawn.
    void set_op(std::unique_ptr<PixelOp> op) { op_ = std::move(op); }

protected:
    explicit Transition(double speed) : speed_(speed) {}

    double speed() const { return speed_; }
    const RenderSurface& from() const { return from_; }
    const RenderSurface& to() const { return to_; }
    const PixelOp& op() const { return *op_; }

private:
    Direction direction_ = Direction::Stopped;
    double progress_ = 0.0;
    double speed_;
    RenderSurface from_;
    RenderSurface to_;
    std::unique_ptr<PixelOp> op_ = std::make_unique<AlphaLevelOp>(0);
};

/// "scale", "pop", "right", "bottom", "left", "top" or "flip"; null for any other name.
std::unique_ptr<Transition> make_transition(std::u16string_view name);

} // namespace kivrel
