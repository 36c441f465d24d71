#include "engine/render/memory_surface.h"

#include <cstdint>
#include <new>

namespace kivrel {
namespace {

// Positions in 1/1024 pixel have to fit an int, and 128 MB is room for the largest screen twice over.
constexpr int kMaxSide = 1 << 20;
constexpr std::int64_t kMaxPixels = 1 << 26;

Point checked(Point size) {
    if (!MemorySurface::is_valid_size(size)) throw std::bad_alloc();
    return size;
}

} // namespace

bool MemorySurface::is_valid_size(Point size) {
    const auto is_valid_side = [](int side) { return 0 <= side && side <= kMaxSide; };
    return is_valid_side(size.x) && is_valid_side(size.y) && std::int64_t{size.x} * size.y <= kMaxPixels;
}

MemorySurface::MemorySurface(Point size)
    : size_(checked(size)),
      stride_(static_cast<std::size_t>(size.x + size.x % 2)),
      pixels_(stride_ * static_cast<std::size_t>(size.y)) {}

} // namespace kivrel
