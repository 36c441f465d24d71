/*
 * Makes small surfaces for tests and describes surfaces in forms that are easy to compare. The
 * makers share `generated`, which asks a function for each pixel's value. `surface_of` and
 * `rows_of` convert between text and pixels in opposite directions.
 */
#include "support/surfaces.h"

#include <algorithm>
#include <random>

#include "engine/render/bmp.h"
#include "support/memory_stream.h"

namespace kivrel::test {
namespace {

template <class PixelAt>
MemorySurface generated(Point size, PixelAt pixel_at) {
    MemorySurface surface(size);
    // The order is fixed, row by row from the left, and `noise` depends on it to give the same
    // picture for a seed.
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) surface.row(y)[x] = static_cast<Pixel>(pixel_at(x, y));
    }
    return surface;
}

} // namespace

MemorySurface surface_of(const PixelRows& rows) {
    // The first row sets the width, so there must be one, and no later row may be shorter.
    return generated({static_cast<int>(rows.front().size()), static_cast<int>(rows.size())},
                     [&](int x, int y) { return rows[y][x] == '.' ? 0 : static_cast<unsigned char>(rows[y][x]); });
}

PixelRows rows_of(const MemorySurface& surface) {
    PixelRows rows(surface.height());
    for (int y = 0; y < surface.height(); ++y) {
        rows[y].assign(surface.row(y), surface.row(y) + surface.width());
        std::ranges::replace(rows[y], '\0', '.');
    }
    return rows;
}

MemorySurface filled(Point size, Pixel pixel) {
    return generated(size, [=](int, int) { return pixel; });
}

MemorySurface noise(Point size, std::uint32_t seed) {
    std::mt19937 random(seed);
    return generated(size, [&](int, int) { return random(); });
}

Rect drawn_bounds(const MemorySurface& surface, Pixel background) {
    // Starts inside out, so that the first pixel found sets every side. Right and bottom are
    // exclusive: a lone pixel at (3,2) gives {3, 2, 4, 3}. With none found, the bounds stay empty.
    Rect bounds{surface.width(), surface.height(), 0, 0};
    for (int y = 0; y < surface.height(); ++y) {
        for (int x = 0; x < surface.width(); ++x) {
            if (surface.row(y)[x] != background) {
                bounds = {std::min(bounds.left, x), std::min(bounds.top, y), std::max(bounds.right, x + 1), y + 1};
            }
        }
    }
    return bounds.empty() ? Rect{} : bounds;
}

std::string bmp_of(const MemorySurface& surface) {
    MemoryWriter writer;
    write_bmp_565(surface, writer);
    return writer.bytes;
}

} // namespace kivrel::test
