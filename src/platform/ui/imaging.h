#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace kivrel::platform {

// Pictures in any of the usual file formats. Sizes are those of the picture turned upright, as its camera meant it.

struct ImageSize {
    int width = 0;
    int height = 0;
};

/// None when the bytes are no picture, or one too large to be decoded in bounded memory. Decodes no pixels.
std::optional<ImageSize> image_size(std::string_view bytes);

/// The picture scaled to `size` and laid over white, as RGB565 pixels row by row. None when it cannot be decoded.
std::optional<std::vector<std::uint16_t>> decode_image(std::string_view bytes, ImageSize size);

} // namespace kivrel::platform
