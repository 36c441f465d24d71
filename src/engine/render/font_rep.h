#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/font_descriptor.h"
#include "engine/render/geometry.h"
#include "platform/ui/text_font.h"

namespace kivrel {

/// What the platform is asked for when a font is made from `descriptor`.
platform::FontRequest to_font_request(const FontDescriptor& descriptor);

/// A created font, which `Font` handles share.
class FontRep {
public:
    /// A size of 0 creates no system font.
    explicit FontRep(FontDescriptor descriptor);

    const FontDescriptor& descriptor() const { return descriptor_; }
    int height() const { return font_ ? font_->metrics().height() : 0; }

    /// As `Font::measure` and `Font::extents`.
    Point measure(std::u16string_view text) const;
    std::vector<int> extents(std::u16string_view text) const;

    /// Its own font, else the system's; null when there is no display to have fonts from.
    const platform::TextFont* font() const;

private:
    FontDescriptor descriptor_;
    std::unique_ptr<platform::TextFont> font_;
};

} // namespace kivrel
