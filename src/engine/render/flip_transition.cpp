#include "engine/render/flip_transition.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace kivrel {
namespace {

constexpr double kEyeDistance = 2.0;

/// Keeps a value that is whole but for a rounding error from being cut down to the number below.
constexpr double kRoundingSlack = 1e-6;

int truncated(double value) {
    return static_cast<int>(value + kRoundingSlack);
}

/// The card before it turns, measured from the centre of the box in halves of the box's height.
struct Card {
    double left;
    double right;
    double middle;
    double half_height;
};

/// A horizontal line of the card on the screen, with the values that change linearly from one row to the next.
struct Scanline {
    double y;
    double left;
    double right;
    double row_over_depth; ///< The fraction of the picture's height, divided by the depth.
    double inverse_depth;
};

Card card_for(Point picture, Point box) {
    const Point half{box.x / 2, box.y / 2};
    const int middle = picture.y / 2 - half.y;
    const double unit = half.y;
    return {-half.x / unit, (picture.x - half.x) / unit, middle / unit, picture.y * 0.5 / unit};
}

Card between(const Card& a, const Card& b, double t) {
    return {std::lerp(a.left, b.left, t), std::lerp(a.right, b.right, t), std::lerp(a.middle, b.middle, t),
            std::lerp(a.half_height, b.half_height, t)};
}

Scanline between(const Scanline& a, const Scanline& b, double y) {
    const double t = (y - a.y) / (b.y - a.y);
    return {y, std::lerp(a.left, b.left, t), std::lerp(a.right, b.right, t),
            std::lerp(a.row_over_depth, b.row_over_depth, t), std::lerp(a.inverse_depth, b.inverse_depth, t)};
}

/// The line at `fraction` of the front's height, once the card has turned by `angle`.
Scanline project(const Card& card, double fraction, double angle, Point box) {
    const double offset = (2.0 * fraction - 1.0) * card.half_height;
    const double inverse_depth = 1.0 / (kEyeDistance + std::sin(angle) * offset);
    const double zoom = box.y * inverse_depth;
    return {zoom * (card.middle + std::cos(angle) * offset) + box.y * 0.5, zoom * card.left + box.x * 0.5,
            zoom * card.right + box.x * 0.5, fraction * inverse_depth, inverse_depth};
}

/// `area` is what may be drawn, relative to `origin`.
void draw_scanline(MemorySurface& dst, Point origin, const Rect& area, const Scanline& line,
                   const MemorySurface& picture, double fraction) {
    const int y = truncated(line.y);
    const int left = truncated(line.left);
    const int first = std::max(left, area.left);
    const int end = std::min(truncated(line.right), area.right);
    if (y < area.top || y >= area.bottom || first >= end) return;
    const int src_y = std::clamp(truncated(picture.height() * fraction), 0, picture.height() - 1);
    const int src_end = picture.width() << kScaleBits;
    const double exact_step = std::min<double>(src_end / (line.right - line.left), src_end);
    const int step = truncated(exact_step);
    int pos = truncated(std::max(-left, 0) * exact_step) + (first - std::max(left, 0)) * step;
    for (Pixel& pixel : dst.span(origin.y + y, origin.x + first, origin.x + end)) {
        pixel = picture.row(src_y)[std::min(pos, src_end - 1) >> kScaleBits];
        pos += step;
    }
}

} // namespace

void FlipTransition::draw(RenderSurface& dst, Point origin) const {
    const Point box = to().size();
    if (dst.target() == nullptr || box.y < 2) return;
    const Card card = between(card_for(from().size(), box), card_for(box, box), progress());
    const double angle = progress() * std::numbers::pi;
    if (std::sin(angle) * card.half_height > kEyeDistance * 0.99) {
        return; // A card far taller than the box would swing through the eye.
    }
    Scanline top = project(card, 0.0, angle, box);
    Scanline bottom = project(card, 1.0, angle, box);
    const bool shows_back = bottom.y < top.y;
    if (shows_back) std::swap(top, bottom);
    const MemorySurface* picture = (shows_back ? to() : from()).target();
    if (picture == nullptr || picture->bounds().empty()) return;
    const Rect area = Rect::at({}, box).intersected(Rect::at(Point{} - origin, dst.size()));
    const int rows = static_cast<int>(std::ceil(std::min<double>(bottom.y, box.y) - top.y - kRoundingSlack));
    for (int row = 0; row < rows; ++row) {
        const Scanline line = between(top, bottom, top.y + row);
        const double fraction = line.row_over_depth / line.inverse_depth;
        draw_scanline(*dst.target(), origin, area, line, *picture, shows_back ? 1.0 - fraction : fraction);
    }
}

} // namespace kivrel
