#include "engine/render/mask_op.h"

#include "engine/render/pixel_walks.h"

namespace kivrel {
namespace {

constexpr int kMaskBits = 5;

constexpr Pixel masked(Pixel s, Pixel d, Pixel mask) {
    const int weight = mask & kBlueBits;
    return weight == kBlueBits ? s : mixed<kMaskBits, Rounding::Down>(d, s, weight);
}

} // namespace

template <class Walk>
void MaskOp::with_rule(Point reach, Walk walk) const {
    const MemorySurface& mask = mask_->surface();
    const int width = reach.y < mask.height() ? mask.width() : 0;
    const Pixel* row = width > 0 ? mask.row(reach.y) : nullptr;
    if (reach.x <= width) {
        walk([=](Pixel s, Pixel d, int x) { return masked(s, d, row[x]); });
    } else {
        walk([=](Pixel s, Pixel d, int x) { return x < width ? masked(s, d, row[x]) : s; });
    }
}

template class RuleOp<MaskOp>;

} // namespace kivrel
