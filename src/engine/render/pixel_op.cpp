#include "engine/render/pixel_op.h"

#include <algorithm>

#include "engine/render/pixel_walks.h"

namespace kivrel {
namespace {

constexpr int kLevelsPerQuarter = 64;
constexpr int kAllQuarters = 4;

template <int Quarters>
constexpr Pixel over_translucent(Pixel s, Pixel d) {
    if constexpr (Quarters == kAllQuarters) {
        return d;
    } else {
        return static_cast<Pixel>(s + (Quarters / 2) * scaled_down<1>(d) + (Quarters % 2) * scaled_down<2>(d));
    }
}

template <int Quarters>
constexpr auto kAlphaRule = [](Pixel s, Pixel d, int) {
    const Pixel drawn = (s & kOpacityBit) != 0 ? s : over_translucent<Quarters>(s, d);
    return s == kColorKey ? d : drawn;
};

} // namespace

template <class Walk>
void CopyOp::with_rule(Point /*reach*/, Walk walk) {
    walk([](Pixel s, Pixel, int) { return s; });
}

AlphaLevelOp::AlphaLevelOp(int level) : quarters_(std::clamp(level / kLevelsPerQuarter, 0, kAllQuarters)) {}

template <class Walk>
void AlphaLevelOp::with_rule(Point /*reach*/, Walk walk) const {
    switch (quarters_) {
    case 0: return walk(kAlphaRule<0>);
    case 1: return walk(kAlphaRule<1>);
    case 2: return walk(kAlphaRule<2>);
    case 3: return walk(kAlphaRule<3>);
    default: return walk(kAlphaRule<kAllQuarters>);
    }
}

template <class Walk>
void MarkChangedOp::with_rule(Point /*reach*/, Walk walk) {
    walk([](Pixel s, Pixel d, int) { return rule(s, d); });
}

template class RuleOp<CopyOp>;
template class RuleOp<AlphaLevelOp>;
template class RuleOp<MarkChangedOp>;

} // namespace kivrel
