#pragma once

#include "engine/scene/element_ref.h"

namespace kivrel {

/// The kind "progress": a node whose child "#line" prefers a fraction of the room, on both axes.
class ProgressElement : public Element {
public:
    /// From 0 to 1.
    void set_fraction(double fraction);

    void load(const Properties& skin, const ElementRecord& record) override;
    void layout(Axis axis) override;

private:
    double fraction_ = 0.0;
    ElementRef<> line_;
};

} // namespace kivrel
