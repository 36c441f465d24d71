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
void MaskOp::with_rule(int src_y, Walk walk) const {
    const MemorySurface& mask = mask_->surface();
    if (src_y >= mask.height()) {
        walk([](Pixel s, Pixel, int) { return s; });
        return;
    }
    walk([row = mask.row(src_y), width = mask.width()](Pixel s, Pixel d, int x) {
        return x < width ? masked(s, d, row[x]) : s;
    });
}

template class RuleOp<MaskOp>;

} // namespace kivrel
