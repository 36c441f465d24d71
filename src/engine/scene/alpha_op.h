#pragma once

#include <memory>
#include <string_view>

#include "engine/render/pixel_op.h"
#include "engine/scene/properties.h"

namespace kivrel {

/// The operation for an attribute that holds an alpha level: a plain copy when it is missing or -1.
inline std::unique_ptr<PixelOp> load_alpha_op(const ElementRecord& record, std::u16string_view name) {
    constexpr int kNoAlpha = -1;
    const int level = Properties::get_int(record, name, kNoAlpha);
    if (level == kNoAlpha) return std::make_unique<CopyOp>();
    return std::make_unique<AlphaLevelOp>(level);
}

} // namespace kivrel
