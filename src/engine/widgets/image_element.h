#pragma once

#include <memory>

#include "engine/render/picture.h"
#include "engine/scene/element.h"

namespace kivrel {

/// The kind "image": a picture, drawn through a "mask", an "alpha" level or plainly. Its children are not drawn.
class ImageElement : public Element {
public:
    const Picture& picture() const { return picture_; }

    /// The skin's mask or level stays.
    void set_picture(const Picture& picture);

    void load(const Properties& skin, const ElementRecord& record) override;
    void paint(RenderSurface& surface, Point origin) override;

protected:
    Measure measure_content(Axis axis) override;

private:
    Picture picture_;
    std::unique_ptr<PixelOp> op_ = std::make_unique<CopyOp>();
    bool grow_ = false;
};

} // namespace kivrel
