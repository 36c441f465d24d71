#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/geometry.h"
#include "engine/render/picture.h"

namespace kivrel::contacts {

/// Where a photo is drawn, relative to its box. One that is smaller both ways is centred unscaled. Any other is scaled
/// to cover a square box: a wide one is cut left and right, a tall one at the bottom.
/// None when its proportions are so extreme that it would be scaled to an absurd size.
std::optional<Rect> fit_photo(Point photo, Point box);

/// A picture file's bytes as a picture of the box's size; the empty picture when they cannot be decoded.
Picture decode_photo(std::string_view bytes, Point box);

/// The bytes of a picture file; none when it cannot be read whole, is too large for a card, or is no picture.
std::optional<std::string> read_photo_file(std::u16string_view path);

/// Runs the system's picture chooser and returns the chosen path, or the empty text.
std::u16string choose_picture();

} // namespace kivrel::contacts
