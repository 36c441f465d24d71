#pragma once

#include <algorithm>
#include <cstdint>

namespace kivrel {

/// A position, an offset or a size in pixels.
struct Point {
    int x = 0;
    int y = 0;

    friend constexpr bool operator==(Point, Point) = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
};

/// A rectangle by its edges; `right` and `bottom` are exclusive.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static constexpr Rect at(Point pos, Point size) { return {pos.x, pos.y, pos.x + size.x, pos.y + size.y}; }

    constexpr Point top_left() const { return {left, top}; }
    constexpr Point bottom_right() const { return {right, bottom}; }
    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    constexpr Point size() const { return {width(), height()}; }
    constexpr bool empty() const { return right <= left || bottom <= top; }

    constexpr bool contains(Point point) const {
        return left <= point.x && point.x < right && top <= point.y && point.y < bottom;
    }

    /// What lies in both rectangles; `empty()` when they do not meet.
    constexpr Rect intersected(const Rect& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

struct Color {
    static constexpr std::uint8_t kOpaque = 255;

    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = kOpaque;

    friend constexpr bool operator==(Color, Color) = default;
};

/// The values are the ones that skins store.
enum class HAlign { Left = 0, Center = 1, Right = 2, Justify = 3 };
enum class VAlign { Top = 0, Center = 1, Bottom = 2 };

} // namespace kivrel
