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

enum class HAlign { Left, Center, Right, Justify };
enum class VAlign { Top, Center, Bottom };

/// How much of the `spare` room an alignment puts to the left of a thing, or above it.
constexpr int room_before(int spare, HAlign align) {
    return align == HAlign::Center ? spare / 2 : align == HAlign::Right ? spare : 0;
}

constexpr int room_before(int spare, VAlign align) {
    return align == VAlign::Center ? spare / 2 : align == VAlign::Bottom ? spare : 0;
}

} // namespace kivrel
