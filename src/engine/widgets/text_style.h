#pragma once

#include <string_view>

#include "engine/render/font.h"
#include "engine/render/geometry.h"

namespace kivrel {

class Properties;
struct ElementRecord;

inline constexpr std::u16string_view kEllipsis = u"\u2026";

/// The attributes that plain and rich texts share.
struct TextStyle {
    Font font;
    Color color;
    HAlign halign = HAlign::Center;
    VAlign valign = VAlign::Center;
    bool grow = false; ///< The element prefers the size of its text.
    bool wrap = false;
    bool ellipsis = false; ///< What does not fit ends in `kEllipsis`.

    static TextStyle load(const Properties& skin, const ElementRecord& record);
};

} // namespace kivrel
