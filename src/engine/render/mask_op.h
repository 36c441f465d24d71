#pragma once

#include "engine/render/picture.h"
#include "engine/render/pixel_op.h"

namespace kivrel {

/// Blends by the blue channel of the mask's image at the source pixel's own position: 0 keeps the destination and
/// 31 takes the source. Outside the mask the source is drawn.
class MaskOp final : public RuleOp<MaskOp> {
public:
    explicit MaskOp(const Picture& mask) : mask_(mask.image) {}

private:
    friend RuleOp;
    template <class Walk>
    void with_rule(Point reach, Walk walk) const;

    SharedImage mask_;
};

extern template class RuleOp<MaskOp>;

} // namespace kivrel
