#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/render/geometry.h"
#include "engine/render/pixel.h"

namespace kivrel {

/// A block of 565 pixels in memory, row by row from the top. Every row starts on a 4-byte boundary.
class MemorySurface {
public:
    /// Whether a surface of this size can be made: no side is negative, and it is not absurdly large.
    static bool is_valid_size(Point size);

    /// All black. Throws `std::bad_alloc` unless `is_valid_size(size)`.
    explicit MemorySurface(Point size);

    Point size() const { return size_; }
    int width() const { return size_.x; }
    int height() const { return size_.y; }
    Rect bounds() const { return Rect::at({}, size_); }

    /// The distance from one row to the next, in bytes.
    int pitch() const { return static_cast<int>(stride_ * sizeof(Pixel)); }

    Pixel* row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * stride_; }
    const Pixel* row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * stride_; }

    /// The pixels [left, right) of row `y`.
    std::span<Pixel> span(int y, int left, int right) { return {row(y) + left, row(y) + right}; }

    friend bool operator==(const MemorySurface&, const MemorySurface&) = default;

private:
    Point size_;
    std::size_t stride_;
    std::vector<Pixel> pixels_;
};

} // namespace kivrel
