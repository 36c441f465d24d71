#pragma once

#include "engine/scene/element.h"

namespace kivrel {

/// The kind "color": a filled rectangle. Its children are not drawn.
class ColorElement : public Element {
public:
    void load(const Properties& skin, const ElementRecord& record) override;
    void paint(RenderSurface& surface, Point origin) override;

private:
    Color color_{255, 0, 255};
};

} // namespace kivrel
