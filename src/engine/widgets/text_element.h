/*
 * Holds a text with its style, together with the measurements taken from them. The setters skip
 * equal values, so setting the same text again costs no layout or repaint.
 */
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/word_wrap.h"
#include "engine/scene/element.h"
#include "engine/widgets/text_style.h"

namespace kivrel {

/// The kind "text": one or more lines in one font. Its children are not drawn.
class TextElement : public Element {
public:
    TextElement() = default;
    // Growing, wrapping and ellipsis stay off, so whoever makes such an element has to size it, as
    // `RichTextElement` does with its pieces.
    TextElement(Font font, Color color) : style_{.font = std::move(font), .color = color} {}

    const std::u16string& text() const { return text_; }
    const Font& font() const { return style_.font; }
    Color color() const { return style_.color; }
    bool wraps() const { return style_.wrap; }

    // `set_property` sets the text through this call too, so an override sees both ways.
    virtual void set_text(std::u16string_view text);
    void set_font(const Font& font);
    void set_color(Color color);

    void set_property(std::u16string_view key, std::u16string_view value) override;
    void load(const Properties& skin, const ElementRecord& record) override;
    void paint(RenderSurface& surface, Point origin) override;

protected:
    Measure measure_content(Axis axis) override;

private:
    // Must follow each change of `text_` or of the font, or stale measurements stay in use.
    void on_text_changed();
    int text_extent(Axis axis);
    std::span<const Line> lines();

    std::u16string text_;
    TextStyle style_;
    bool grow_min_ = false;

    // None when stale.
    std::optional<int> one_line_width_;
    // Backs the span that `lines` returns for an unwrapped text.
    Line whole_text_;
    std::vector<Line> wrapped_; ///< Empty when stale.
    // The width for which `wrapped_` was made.
    int wrapped_width_ = 0;
};

} // namespace kivrel
