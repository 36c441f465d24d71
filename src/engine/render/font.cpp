#include "engine/render/font.h"

#include "engine/render/font_rep.h"
#include "engine/render/glyph_painter.h"

namespace kivrel {
namespace {

const std::shared_ptr<const FontRep>& empty_rep() {
    static const auto rep = std::make_shared<const FontRep>(FontDescriptor{.face = u"Empty", .size = 0});
    return rep;
}

} // namespace

Font::Font() : rep_(empty_rep()) {}

Font::Font(const FontDescriptor& descriptor) : rep_(std::make_shared<const FontRep>(descriptor)) {}

const FontDescriptor& Font::descriptor() const {
    return rep_->descriptor();
}

int Font::height() const {
    return rep_->height();
}

Point Font::measure(std::u16string_view text) const {
    return rep_->measure(text);
}

std::vector<int> Font::extents(std::u16string_view text) const {
    return rep_->extents(text);
}

void Font::draw_text(RenderSurface& dst, Color color, std::u16string_view text, Point pos, Point size, HAlign halign,
                     VAlign valign, Overflow overflow) const {
    const Rect visible = Rect::at(pos, size).intersected(dst.clip());
    const platform::TextFont* font = text.empty() || visible.empty() ? nullptr : rep_->font();
    if (font == nullptr) return;
    const auto line = overflow == Overflow::Ellipsis ? font->shape_elided(text, size.x) : font->shape(text);
    const Point spare = size - Point{line->width, font->metrics().height()};
    const Point offset{room_before(spare.x, halign), room_before(spare.y, valign)};
    paint_glyphs(*dst.target(), visible, pos + offset, *line, to_565(color));
}

} // namespace kivrel
