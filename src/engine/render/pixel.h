#pragma once

#include <bit>
#include <cstdint>

#include "engine/render/geometry.h"

namespace kivrel {

/// An RGB565 pixel: red in bits 11-15, green in bits 5-10, blue in bits 0-4.
using Pixel = std::uint16_t;

inline constexpr Pixel kRedBits = 0xF800;
inline constexpr Pixel kGreenBits = 0x07E0;
inline constexpr Pixel kBlueBits = 0x001F;

/// Magenta, which keyed operations never draw.
inline constexpr Pixel kColorKey = 0xF81F;

/// The lowest green bit. A source pixel without it is translucent to the operations that heed translucency.
inline constexpr Pixel kOpacityBit = 0x20;

/// Alpha is ignored.
constexpr Pixel to_565(Color color) {
    return static_cast<Pixel>((color.r >> 3) << 11 | (color.g >> 2) << 5 | color.b >> 3);
}

enum class Rounding { Down, Nearest };

/// Goes `weight` / 2 to the power of `Bits` of the way from `from` to `to` in every channel.
template <int Bits, Rounding Round>
constexpr Pixel mixed(Pixel from, Pixel to, int weight) {
    constexpr int kBias = Round == Rounding::Nearest ? 1 << (Bits - 1) : 0;
    // Sixteen bits are enough for every term, which lets a loop over pixels use the narrowest vector lanes.
    const auto channel = [=](Pixel bits) {
        const int shift = std::countr_zero(bits);
        const auto start = static_cast<std::int16_t>((from & bits) >> shift);
        const auto distance = static_cast<std::int16_t>(((to & bits) >> shift) - start);
        return static_cast<Pixel>((start + (static_cast<std::int16_t>(distance * weight + kBias) >> Bits)) << shift);
    };
    return channel(kRedBits) | channel(kGreenBits) | channel(kBlueBits);
}

/// Every channel divided by 2 to the power of `Shift`, rounded down.
template <int Shift>
constexpr Pixel scaled_down(Pixel pixel) {
    constexpr Pixel kChannels =
        (kRedBits >> Shift & kRedBits) | (kGreenBits >> Shift & kGreenBits) | kBlueBits >> Shift;
    return static_cast<Pixel>(pixel >> Shift & kChannels);
}

} // namespace kivrel
