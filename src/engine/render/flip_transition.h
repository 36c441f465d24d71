#pragma once

#include "engine/render/transition.h"

namespace kivrel {

/// Turns the picture like a card about its horizontal centre line, in perspective, with the to picture on its back.
/// Only the card is drawn, as a plain copy.
class FlipTransition final : public Transition {
public:
    FlipTransition() : Transition(kHalfSpeed) {}

    std::unique_ptr<Transition> clone() const override { return std::make_unique<FlipTransition>(); }
    void draw(RenderSurface& dst, Point origin) const override;
};

} // namespace kivrel
