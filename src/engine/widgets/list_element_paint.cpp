/*
 * Paints the list's own content above and below the rows, then the rows, then the highlight over
 * them. The viewport is filled first, because the bands are worked out from where the rows lie.
 */
#include "engine/widgets/list_element.h"

namespace kivrel {

void ListElement::paint(RenderSurface& surface, Point origin) {
    const DispatchScope scope;
    rows_.fill_viewport();
    if (empty_notice_) empty_notice_->set_visible(item_count() == 0);

    const ClipScope clip(surface, origin, size());
    const int rows_bottom = rows_.top() + rows_.content_height();
    paint_band(surface, origin, 0, rows_.top());
    // With a height of 300 and rows from 20 to 220, the bands are 0 to 20 and 220 to 300. A band
    // of no height is skipped.
    paint_band(surface, origin, rows_bottom, height() - rows_bottom);
    paint_rows(surface, origin);
    paint_highlight(surface, origin);
}

void ListElement::paint_band(RenderSurface& surface, Point origin, int top, int height) {
    if (height <= 0) return;
    const ClipScope clip(surface, origin + Point{0, top}, {width(), height});
    // The origin is not moved to the band; only the clip differs, so the content lines up across
    // both bands.
    Element::paint(surface, origin);
}

void ListElement::paint_rows(RenderSurface& surface, Point origin) const {
    Point corner = origin + Point{0, rows_.top()};
    for (const auto& row : rows_.all()) {
        const ClipScope clip(surface, corner, {width(), shown_height(*row)});
        if (effectively_visible()) {
            row->draw(surface, corner);
        } else {
            row->paint(surface, corner); // Rows hide with their list, which may still be an overlay's backdrop.
        }
        // Stepping by the shown height keeps the next row right below one that is growing or
        // collapsing.
        corner.y += shown_height(*row);
    }
}

void ListElement::paint_highlight(RenderSurface& surface, Point origin) const {
    const std::optional<Band> band = highlight_.band();
    if (!band || !highlight_picture_.has_image()) return;
    highlight_picture_.draw(surface, origin + Point{0, to_pixel(band->top)}, {width(), to_pixel(band->height)},
                            *highlight_op_);
}

} // namespace kivrel
