#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/memory_surface.h"

namespace kivrel::test {

/// A tiny picture as text: a string for each row, whose characters are the pixels' values. Black is '.'.
using PixelRows = std::vector<std::string>;

MemorySurface surface_of(const PixelRows& rows);
PixelRows rows_of(const MemorySurface& surface);

MemorySurface filled(Point size, Pixel pixel);

/// Random pixels, the same for the same seed.
MemorySurface noise(Point size, std::uint32_t seed);

/// The smallest rectangle around the pixels that are not `background`.
Rect drawn_bounds(const MemorySurface& surface, Pixel background);

/// The bytes of the surface's BMP file.
std::string bmp_of(const MemorySurface& surface);

} // namespace kivrel::test
