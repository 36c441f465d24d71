/*
 * Keeps a mixed sequence of texts and embedded children as runs. A text run owns some number of
 * child pieces and an embedded child is a run of one, so `runs_` and the children must stay in the
 * same order, with the piece counts locating a run's first child. Changing the text or removing a
 * child clears `lines_`. Painting cuts a single overflowing line with an ellipsis when the style
 * asks for it.
 */
#include "engine/widgets/rich_text_element.h"

#include <algorithm>

#include "engine/scene/properties.h"
#include "engine/widgets/text_element.h"
#include "utility/text.h"

namespace kivrel {

std::u16string RichTextElement::text() const {
    std::u16string joined;
    for (const Run& run : runs_) {
        if (run.text) joined += run.text->text();
    }
    return joined;
}

void RichTextElement::set_text(std::u16string_view text) {
    std::size_t first = 0;
    for (Run& run : runs_) {
        if (run.text) trim_pieces(run, first, 0);
        // A trimmed run adds 0, so `first` still matches the children that remain. Embedded
        // children survive, and the new text goes after them.
        first += run.pieces;
    }
    std::erase_if(runs_, [](const Run& run) { return run.text.has_value(); });
    lines_.clear();
    append_default_text(text);
}

void RichTextElement::append_text(std::u16string_view text, const Font& font, Color color) {
    std::u16string shown(text);
    // Without wrapping the text must stay on one line, so line breaks become spaces.
    if (!style_.wrap) std::ranges::replace(shown, u'\n', u' ');
    runs_.push_back({.text = TextRun(std::move(shown), font, color)});
    invalidate_layout();
}

/// Leaves at most `count` pieces of the run whose first piece is the child `first`.
void RichTextElement::trim_pieces(Run& run, std::size_t first, std::size_t count) {
    while (run.pieces > count) {
        --run.pieces;
        // Goes from the back so that earlier indices hold: with `first` 3 and 2 pieces, child 4
        // goes before child 3. The base method is called because the override would adjust the
        // runs a second time.
        Element::remove_child(child(first + run.pieces));
    }
}

void RichTextElement::insert_child(Owned<Element> child, std::size_t /*index*/) {
    runs_.push_back({.pieces = 1});
    // The index is ignored: the new run is last, so its child must be last too.
    insert_child_at(std::move(child), children().size());
}

Owned<Element> RichTextElement::remove_child(Element& child) {
    auto run = runs_.begin();
    // Finds the run that holds the child: for counts 2, 1, 3 and child 3, the index falls to 1 and
    // then 0, which lies in the third run.
    for (std::size_t index = index_of(child); index >= run->pieces; ++run) index -= run->pieces;
    // A text run outlives the loss of a piece, whereas an embedded child takes its run with it.
    if (run->text) {
        --run->pieces;
    } else {
        runs_.erase(run);
    }
    lines_.clear();
    return Element::remove_child(child);
}

void RichTextElement::set_property(std::u16string_view key, std::u16string_view value) {
    if (key == id()) set_text(value);
    Element::set_property(key, value);
}

void RichTextElement::load(const Properties& skin, const ElementRecord& record) {
    Element::load(skin, record);
    style_ = TextStyle::load(skin, record);
    if (const auto key = skin.get_string(record, u"text"); !key.empty()) append_default_text(skin.lookup(key));
}

void RichTextElement::paint(RenderSurface& surface, Point origin) {
    const bool overflows = lines_.size() == 1 && lines_.front().width > width();
    if (overflows && style_.ellipsis && style_.halign == HAlign::Left) {
        paint_up_to_ellipsis(surface, origin);
    } else {
        ClipElement::paint(surface, origin);
    }
}

/// The first piece that leaves no room for an ellipsis after it is cut, and what follows is not drawn.
void RichTextElement::paint_up_to_ellipsis(RenderSurface& surface, Point origin) {
    const ClipScope clip(surface, origin, size());
    const int ellipsis_width = style_.font.measure(kEllipsis).x;
    for (const auto& piece : children()) {
        const Point corner = origin + piece->position() - position();
        // The room reaches from the piece's left edge to the element's right edge: 10 + 100 - 80 =
        // 30.
        const int room = x() + width() - piece->x();
        const auto* text = dynamic_cast<const TextElement*>(piece.get());
        if (text != nullptr && piece->width() + ellipsis_width > room) {
            // A piece 25 wide fits a room of 30, but not with an ellipsis of 8. Appending the
            // ellipsis makes the text too long, so the drawing call shortens it.
            text->font().draw_text(surface, text->color(), concat(text->text(), kEllipsis), corner,
                                   {room, piece->height()}, HAlign::Left, VAlign::Center, Overflow::Ellipsis);
            return;
        }
        piece->draw(surface, corner);
    }
}

} // namespace kivrel
