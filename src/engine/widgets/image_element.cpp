/*
 * Draws a picture through a pixel operation that load picks: the mask if its size equals the
 * picture's, otherwise the alpha operation. With "grow" set, the picture's size also enters the
 * element's measure, so a new picture calls for a new layout; without it a repaint is enough.
 */
#include "engine/widgets/image_element.h"

#include "engine/render/mask_op.h"
#include "engine/scene/alpha_op.h"
#include "engine/scene/properties.h"

namespace kivrel {

void ImageElement::set_picture(const Picture& picture) {
    // An equal picture costs neither a layout nor a repaint.
    if (picture == picture_) return;
    picture_ = picture;
    if (grow_) {
        invalidate_layout();
    } else {
        request_repaint();
    }
}

void ImageElement::load(const Properties& skin, const ElementRecord& record) {
    Element::load(skin, record);
    picture_ = skin.get_picture(record, u"src");
    grow_ = Properties::get_int(record, u"grow") != 0;

    const Picture mask = skin.get_picture(record, u"mask");
    if (mask.has_image() && mask.image->size() == picture_.image->size()) {
        op_ = std::make_unique<MaskOp>(mask);
    } else {
        op_ = load_alpha_op(record, u"alpha");
    }
}

void ImageElement::paint(RenderSurface& surface, Point origin) {
    picture_.draw(surface, origin, size(), *op_);
}

Measure ImageElement::measure_content(Axis axis) {
    Measure result = Element::measure_content(axis);
    if (grow_) {
        const int needed = along(axis, picture_.size());
        result.raise_to({needed, needed});
    }
    return result;
}

} // namespace kivrel
