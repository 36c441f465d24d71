#pragma once

#include <memory>
#include <optional>

#include "engine/render/picture.h"
#include "engine/scene/element_ref.h"
#include "engine/widgets/list/list_highlight.h"
#include "engine/widgets/list/list_motion.h"
#include "engine/widgets/list/list_rows.h"
#include "engine/widgets/list/row_animation.h"
#include "engine/widgets/list/row_press.h"
#include "engine/widgets/list_adapter.h"

namespace kivrel {

/// The kind "vlist": a kinetic list over items that it does not own. Only the rows in view exist, so a frame costs
/// the same whatever the count. Rows are not its children; its children fill the space where it has no rows.
///
/// The owner tells it of each change to the items right after making it, at any time but while a row is being made.
class ListElement : public Element, private RowHost {
public:
    /// Starts the list afresh with the count that it has. There must be an adapter before there are items.
    void set_adapter(ListAdapter* adapter);

    /// Drops the rows, the motion, the press and the highlight; the next frame starts from the first item.
    void set_item_count(int count);
    int item_count() const { return rows_.count(); }

    /// Starts afresh with the item at the top, or as near as the end allows. Ignored while a row is pressed.
    void scroll_to(int index);

    /// Binds the item's row again, if it has one.
    void refresh_item(int index);
    void refresh_all();

    /// In view, the item's row grows from nothing, or collapses.
    void on_item_inserted(int index);
    void on_item_removed(int index);

    /// Null unless the item is in view.
    const ListItem* find_row(int index) const { return rows_.find(index); }

    /// The top-left corner of the item's row, if it has one.
    std::optional<Point> get_item_position(int index) const;

    /// The item that the keyboard highlight is on; fractional while it glides between two.
    std::optional<double> highlight_position() const { return highlight_.position(); }

    void load(const Properties& skin, const ElementRecord& record) override;
    void layout(Axis axis) override;
    void update(double dt) override;
    void paint(RenderSurface& surface, Point origin) override;
    bool on_pointer(const PointerEvent& event) override;
    void on_pointer_move(const PointerEvent& event) override;
    bool on_key(const KeyEvent& event) override;

protected:
    void on_discarded() override;
    void on_visibility_changed(bool effective) override;
    Measure measure_content(Axis axis) override;

private:
    Viewport viewport() const override;
    int fill_height() const override;
    Owned<ListItem> create_row(int index) override;
    void fit_width(ListItem& row) const override;
    void on_row_leaving(ListItem& row) override { press_.release_row(row); }

    void restart(int count, int first);
    void bind_row(ListItem& row, int index, ListItem::Binding binding);
    int grown_height() const;
    bool rows_need_repaint() const;

    void paint_band(RenderSurface& surface, Point origin, int top, int height);
    void paint_rows(RenderSurface& surface, Point origin) const;
    void paint_highlight(RenderSurface& surface, Point origin) const;

    RowHit row_at(Point point) const { return rows_.row_at(point - position()); }
    void on_press(const PointerEvent& event);
    void on_release(const PointerEvent& event);
    void release_unless_under(Point point);
    bool on_key_down(KeyCode key);

    ListAdapter* adapter_ = nullptr;
    int scroll_border_min_ = 0;
    int scroll_border_max_ = 0;
    bool grow_ = false; ///< The list asks for the height of its rows, up to that of the screen.
    int measured_height_ = 0;
    int last_height_ = 0;
    ElementRef<> empty_notice_; ///< The child "#vlist_empty", shown while there are no items.
    Picture highlight_picture_;
    std::unique_ptr<PixelOp> highlight_op_;

    RowPress press_;
    ListRows rows_{*this};
    RowAnimation animation_{rows_};
    ListMotion motion_{rows_};
    ListHighlight highlight_{rows_};
};

} // namespace kivrel
