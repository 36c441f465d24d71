#pragma once

#include "engine/scene/element.h"

namespace kivrel {

/// The kind "clip": a node that keeps its children's drawing inside its rectangle.
class ClipElement : public Element {
public:
    void paint(RenderSurface& surface, Point origin) override {
        const ClipScope clip(surface, origin, size());
        Element::paint(surface, origin);
    }
};

} // namespace kivrel
