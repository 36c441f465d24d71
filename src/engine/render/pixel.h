#pragma once

#include "engine/render/geometry.h"

#include <cstdint>

namespace kivrel {

/// An RGB565 pixel: red in bits 11-15, green in bits 5-10, blue in bits 0-4.
using Pixel = std::uint16_t;

/// Magenta, which keyed operations never draw.
inline constexpr Pixel kColorKey = 0xF81F;

/// The lowest green bit. A source pixel without it is translucent to the operations that heed translucency.
inline constexpr Pixel kOpacityBit = 0x20;

/// Alpha is ignored.
constexpr Pixel to_565(Color color) {
    return static_cast<Pixel>((color.r >> 3) << 11 | (color.g >> 2) << 5 | color.b >> 3);
}

} // namespace kivrel
