#include "engine/scene/placement.h"

#include <algorithm>
#include <array>
#include <utility>

namespace kivrel {
namespace {

constexpr std::array<std::pair<std::u16string_view, AnchorMode>, 9> kAnchorNames{{
    {u"MIN_SIDE", AnchorMode::MinSide},
    {u"BOTH_SIDE", AnchorMode::BothSide},
    {u"MAX_SIDE", AnchorMode::MaxSide},
    {u"RATIO", AnchorMode::Ratio},
    {u"CENTER", AnchorMode::Center},
    {u"MIN_SIDE_NO_SIZE", AnchorMode::MinSideNoSize},
    {u"MAX_SIDE_NO_SIZE", AnchorMode::MaxSideNoSize},
    {u"BOTH_SIDE_NO_SIZE", AnchorMode::BothSideNoSize},
    {u"CENTER_NO_SIZE", AnchorMode::CenterNoSize},
}};

int signed_size(const Placement& placement, int preferred, int parent) {
    switch (placement.anchor) {
    case AnchorMode::BothSide:
    case AnchorMode::BothSideNoSize: return parent - placement.borders();
    case AnchorMode::MinSide: return std::min(preferred, parent - placement.border_min);
    case AnchorMode::MaxSide: return std::min(preferred, parent - placement.border_max);
    case AnchorMode::Ratio:
    case AnchorMode::Center: return std::min(preferred, parent - placement.borders());
    default: return preferred;
    }
}

} // namespace

std::optional<AnchorMode> parse_anchor_mode(std::u16string_view name) {
    for (const auto& [candidate, mode] : kAnchorNames) {
        if (candidate == name) return mode;
    }
    return std::nullopt;
}

int Placement::anchor_size(int preferred, int parent) const {
    return std::max(signed_size(*this, preferred, parent), 0);
}

int Placement::anchor_offset(int size, int parent) const {
    switch (anchor) {
    case AnchorMode::MaxSide:
    case AnchorMode::MaxSideNoSize: return std::max(parent - size - border_max, 0);
    case AnchorMode::Center:
    case AnchorMode::CenterNoSize: return border_min + std::max((parent - borders() - size) / 2, 0);
    default: return border_min;
    }
}

int Placement::anchor_extent(int size) const {
    return anchor >= AnchorMode::MinSideNoSize ? 0 : size + borders();
}

} // namespace kivrel
