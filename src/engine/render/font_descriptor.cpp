#include "engine/render/font_descriptor.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "utility/numbers.h"
#include "utility/text.h"

namespace kivrel {
namespace {

constexpr std::array kSmallPixelSizes = {0, 1, 3, 4, 6, 7, 8, 10, 11, 12, 14, 15, 16, 18, 19, 20, 21, 23, 24, 25};
constexpr int kPixelsPerInch = 96;
constexpr int kPointsPerInch = 72;

/// No screen has room for more, and each glyph takes memory by the square of it.
constexpr std::int64_t kMaxPixelSize = 1024;

template <class Field>
bool take_field(std::u16string_view& text, Field& field) {
    const std::optional<int> value = parse_int(text);
    if (value) field = static_cast<Field>(*value);
    return value.has_value();
}

} // namespace

bool FontDescriptor::parse(std::u16string_view text) {
    if (!take_field(text, size) || !take_field(text, bold) || !take_field(text, italic) ||
        !take_field(text, underline)) {
        return false;
    }
    face = skip_spaces(text);
    return true;
}

int FontDescriptor::pixel_size() const {
    const std::int64_t points = std::int64_t{size} * scale;
    if (0 <= points && points < std::ssize(kSmallPixelSizes)) return kSmallPixelSizes[static_cast<std::size_t>(points)];
    return static_cast<int>(std::min(std::abs(points) * kPixelsPerInch / kPointsPerInch, kMaxPixelSize));
}

} // namespace kivrel
