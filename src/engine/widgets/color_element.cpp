/*
 * Fills the element's rectangle with a colour read from the skin, without calling Element::paint,
 * so no child is drawn.
 */
#include "engine/widgets/color_element.h"

#include "engine/scene/properties.h"

namespace kivrel {

void ColorElement::load(const Properties& skin, const ElementRecord& record) {
    Element::load(skin, record);
    color_ = Properties::get_color(record, u"color", Color{});
}

void ColorElement::paint(RenderSurface& surface, Point origin) {
    fill_rect(surface, origin, size(), color_);
}

} // namespace kivrel
