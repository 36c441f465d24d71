#pragma once

#include <memory>

#include "engine/render/font_descriptor.h"
#include "platform/ui/text_font.h"

namespace kivrel {

/// What the platform is asked for when a font is made from `descriptor`.
platform::FontSpec to_font_spec(const FontDescriptor& descriptor);

/// A created font, which `Font` handles share.
class FontRep {
public:
    /// A size of 0 creates no system font.
    explicit FontRep(FontDescriptor descriptor);

    const FontDescriptor& descriptor() const { return descriptor_; }
    int height() const { return font_ ? font_->metrics().height() : 0; }

    /// Its own font, else the system's; null when there is no display to have fonts from.
    const platform::TextFont* font() const;

private:
    FontDescriptor descriptor_;
    std::unique_ptr<platform::TextFont> font_;
};

} // namespace kivrel
