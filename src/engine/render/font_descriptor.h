#pragma once

#include <string>
#include <string_view>

namespace kivrel {

struct FontDescriptor {
    static constexpr int kDefaultSize = 12;

    std::u16string face = u"Tahoma";
    int size = kDefaultSize; ///< In points at 96 dpi; 0 is no font at all.
    int scale = 1;           ///< Multiplies the size: 2 on a 192-dpi screen.
    bool bold = false;
    bool italic = false;
    bool underline = false;

    /// Reads the form that skins store: size, bold, italic and underline as integers, then the face, as in
    /// "12 1 0 0 Noto Sans". False when an integer is missing; the fields before it keep their new values.
    bool parse(std::u16string_view text);

    /// The side of the em square in pixels.
    int pixel_size() const;

    friend bool operator==(const FontDescriptor&, const FontDescriptor&) = default;
};

} // namespace kivrel
