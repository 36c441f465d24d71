#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/word_wrap.h"
#include "engine/widgets/clip_element.h"
#include "engine/widgets/text_run.h"
#include "engine/widgets/text_style.h"

namespace kivrel {

/// The kind "richtext": a flow of runs, each a text in its own font and colour or one child from the skin. The layout
/// shows a text through pieces, text elements that it makes its children: one for each line or, justified, each word.
class RichTextElement : public ClipElement {
public:
    const Font& font() const { return style_.font; }
    Color color() const { return style_.color; }

    /// All text runs, joined.
    std::u16string text() const;

    /// Replaces all text runs by one in the element's own style, after the runs that are children.
    void set_text(std::u16string_view text);
    void append_text(std::u16string_view text, const Font& font, Color color);
    void append_default_text(std::u16string_view text) { append_text(text, style_.font, style_.color); }

    /// The child becomes the last run, whatever the index.
    void insert_child(Owned<Element> child, std::size_t index) override;
    Owned<Element> remove_child(Element& child) override;
    void set_property(std::u16string_view key, std::u16string_view value) override;
    void load(const Properties& skin, const ElementRecord& record) override;
    void layout(Axis axis) override;
    void paint(RenderSurface& surface, Point origin) override;

protected:
    void on_child_visibility_changed() override { invalidate_layout(); }
    Measure measure_content(Axis axis) override;

private:
    /// The children are the runs' pieces, in the runs' order.
    struct Run {
        std::optional<TextRun> text; ///< None when the run is one child.
        std::size_t pieces = 0;
    };

    /// The children from `first` up to `end`.
    struct FlowLine {
        std::size_t first = 0;
        std::size_t end = 0;
        int width = 0;
    };

    struct ChildPlace {
        Element* child = nullptr;
        int position = 0;
        int extent = 0;
    };

    Element& child(std::size_t index) const { return *children()[index]; }
    void trim_pieces(Run& run, std::size_t first, std::size_t count);

    void paint_up_to_ellipsis(RenderSurface& surface, Point origin);

    void break_into_lines();
    void flow_text(Run& run, std::size_t first);
    void flow_word(Run& run, std::size_t first, std::size_t piece, Line word);
    void flow_element(std::size_t index);

    int one_line_width();
    int line_height(const FlowLine& line) const;
    int lines_height() const;
    int alignment_shift(const FlowLine& line, std::size_t index) const;
    std::vector<ChildPlace> horizontal_places() const;
    std::vector<ChildPlace> vertical_places() const;
    static ChildPlace place_in_line(Element& child, int top, int line_height);

    TextStyle style_;
    std::vector<Run> runs_;
    std::vector<FlowLine> lines_;
};

} // namespace kivrel
