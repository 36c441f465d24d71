/*
 * Measures and paints one text in one style. The unwrapped width and the wrapped lines are cached;
 * `on_text_changed` drops both, and `lines` also wraps again when the width has changed. With
 * wrapping on, the height follows from the current width, so the width has to be settled before
 * the height is measured.
 */
#include "engine/widgets/text_element.h"

#include "engine/scene/properties.h"

namespace kivrel {

void TextElement::set_text(std::u16string_view text) {
    if (text != text_) {
        text_ = text;
        on_text_changed();
    }
}

void TextElement::set_font(const Font& font) {
    if (font != style_.font) {
        style_.font = font;
        on_text_changed();
    }
}

void TextElement::set_color(Color color) {
    if (color != style_.color) {
        // A colour changes no measurement, so the caches stay and a repaint is enough.
        style_.color = color;
        request_repaint();
    }
}

void TextElement::on_text_changed() {
    one_line_width_.reset();
    wrapped_.clear();
    // Without `grow` the element's size does not depend on its text, so no new layout is needed.
    if (style_.grow) {
        invalidate_layout();
    } else {
        request_repaint();
    }
}

void TextElement::set_property(std::u16string_view key, std::u16string_view value) {
    const DispatchScope scope;
    // A property whose key is this element's id sets its text. The base class gets the property in
    // either case.
    if (key == id()) set_text(value);
    Element::set_property(key, value);
}

void TextElement::load(const Properties& skin, const ElementRecord& record) {
    Element::load(skin, record);
    text_ = skin.lookup(skin.get_string(record, u"text"));
    style_ = TextStyle::load(skin, record);
    grow_min_ = Properties::get_int(record, u"grow_min") != 0;
    // The members were set directly, so the caches are dropped here, after the style is loaded,
    // because the call reads `style_.grow`.
    on_text_changed();
}

Measure TextElement::measure_content(Axis axis) {
    Measure result = Element::measure_content(axis);
    if (style_.grow) {
        const int needed = text_extent(axis);
        // Without `grow_min_` the text raises only the preferred size, and a parent may make the
        // element smaller than its text.
        result.raise_to({needed, grow_min_ ? needed : 0});
    }
    return result;
}

int TextElement::text_extent(Axis axis) {
    if (axis == Axis::Vertical) return static_cast<int>(lines().size()) * style_.font.height();
    // This is the width on one line even when the text wraps.
    if (!one_line_width_) one_line_width_ = style_.font.measure(text_).x;
    return *one_line_width_;
}

// The span points into members, so it must not be kept across a change of text, font or width.
std::span<const Line> TextElement::lines() {
    if (!style_.wrap) {
        whole_text_ = {0, static_cast<int>(text_.size())};
        return {&whole_text_, 1};
    }
    if (wrapped_.empty() || wrapped_width_ != width()) {
        wrapped_ = wrap_lines(text_, width(), style_.font.extents(text_));
        wrapped_width_ = width();
    }
    return wrapped_;
}

void TextElement::paint(RenderSurface& surface, Point origin) {
    const ClipScope clip(surface, origin, size());
    const Font& font = style_.font;
    const Overflow overflow = style_.ellipsis ? Overflow::Ellipsis : Overflow::Clip;
    const int bottom = origin.y + height();
    int top = origin.y + room_before(height() - text_extent(Axis::Vertical), style_.valign);
    for (const Line line : lines()) {
        if (top >= bottom) return;
        // A wrapped line that would be cut off gives way to an ellipsis at the bottom. At a height
        // of 50 and a font height of 20, lines at 0 and 20 are drawn, but one at 40 would end at
        // 60. Without `ellipsis` that line is drawn and clipped.
        if (style_.wrap && style_.ellipsis && top + font.height() > bottom) {
            font.draw_text(surface, style_.color, kEllipsis, origin, size(), style_.halign, VAlign::Bottom,
                           Overflow::Clip);
            return;
        }
        font.draw_text(surface, style_.color, std::u16string_view(text_).substr(line.start, line.length),
                       {origin.x, top}, {width(), font.height()}, style_.halign, VAlign::Top, overflow);
        top += font.height();
    }
}

} // namespace kivrel
