/*
 * Ties a scrolling list to its adapter, its skin, its size and the clock. The adapter makes the
 * rows and takes the clicks; `rows_`, `press_`, `motion_`, `highlight_` and `animation_` hold the
 * state, and the methods here put the calls between them in order. A new count, adapter or start
 * position goes through `restart`, while single insertions and removals go to the highlight and
 * then to the rows. `rows_` gets its rows through the callback `create_row`, and both new and
 * refreshed rows pass through `bind_row`.
 */
#include "engine/widgets/list_element.h"

#include <algorithm>

#include "engine/scene/alpha_op.h"
#include "engine/scene/properties.h"
#include "engine/scene/stage.h"

namespace kivrel {

void ListElement::set_adapter(ListAdapter* adapter) {
    adapter_ = adapter;
    // The count stays the same, but rows that an earlier adapter made must not outlive the change.
    set_item_count(item_count());
}

void ListElement::set_item_count(int count) {
    restart(std::max(count, 0), 0);
}

void ListElement::scroll_to(int index) {
    // The upper bound is the count and not the last index, so the range stays valid for an empty
    // list. With 5 items, 9 becomes 5.
    if (press_.row() == nullptr) restart(item_count(), std::clamp(index, 0, item_count()));
}

// The press and the highlight can refer to rows, so both let go before `rows_` drops them.
void ListElement::restart(int count, int first) {
    const DispatchScope scope;
    press_.release_pressed();
    highlight_.clear();
    motion_.stop();
    rows_.restart(count, first);
    if (grow_) invalidate_layout();
    request_repaint();
}

void ListElement::refresh_item(int index) {
    const DispatchScope scope;
    // An item without a row needs nothing here, since `create_row` binds the row when it makes
    // one.
    if (ListItem* row = rows_.find(index)) bind_row(*row, index, ListItem::Binding::Refreshed);
}

void ListElement::refresh_all() {
    const DispatchScope scope;
    for (ListItem* row : rows_.snapshot()) {
        // A collapsing row stands for an item that is already gone, so its index no longer names
        // the row's own data. Binding runs the row's code, hence the snapshot and the test for
        // rows discarded meanwhile.
        if (!collapsing(*row) && !row->discarded()) bind_row(*row, row->index(), ListItem::Binding::Refreshed);
    }
}

void ListElement::on_item_inserted(int index) {
    // An index equal to the count appends: with 3 items, 3 is kept and 8 becomes 3.
    index = std::clamp(index, 0, item_count());
    highlight_.on_item_inserted(index);
    rows_.on_item_inserted(index);
}

void ListElement::on_item_removed(int index) {
    // The list may have learnt of the removal already, from an adapter that had no row for the item.
    if (index < 0 || index >= item_count()) return;
    highlight_.on_item_removed(index);
    rows_.on_item_removed(index);
}

std::optional<Point> ListElement::get_item_position(int index) const {
    const std::optional<int> top = rows_.top_of(index);
    if (!top) return std::nullopt;
    return position() + Point{0, *top};
}

void ListElement::load(const Properties& skin, const ElementRecord& record) {
    Element::load(skin, record);
    scroll_border_min_ = std::max(skin.get_point(record, u"scroll_border_min").y, 0);
    scroll_border_max_ = std::max(skin.get_point(record, u"scroll_border_max").y, 0);
    grow_ = Properties::get_int(record, u"grow") != 0;
    empty_notice_ = find_child(u"#vlist_empty");
    highlight_picture_ = skin.get_picture(record, u"highlight");
    highlight_op_ = load_alpha_op(record, u"highlight_alpha");
    motion_.set_ends(grow_ ? ListMotion::Ends::Rigid : ListMotion::Ends::Elastic);
}

void ListElement::layout(Axis axis) {
    Element::layout(axis);
    if (axis == Axis::Horizontal) {
        for (const auto& row : rows_.all()) fit_width(*row);
    } else {
        // The rows hear of the difference only: growing from 300 to 340 reports 40, and the first
        // layout reports the whole height.
        rows_.on_height_changed(height() - last_height_);
        last_height_ = height();
    }
}

Measure ListElement::measure_content(Axis axis) {
    const Measure own = Element::measure_content(axis);
    if (axis == Axis::Horizontal || !grow_) return own;
    // The rows must exist before `grown_height` can add them up. The result is kept so that
    // `update` can tell when it has gone stale.
    rows_.fill_viewport();
    measured_height_ = grown_height();
    return {std::max(own.preferred, measured_height_), std::max(own.minimum, scroll_border_min_ + scroll_border_max_)};
}

int ListElement::grown_height() const {
    // While items are out of view, the rows that happen to exist say nothing about the room that the list could use.
    const bool all_in_view = rows_.reaches_first_item() && rows_.reaches_last_item();
    // With borders of 10 and 20, rows of 200 that are all in view ask for 230. If some are out of
    // view and the screen is 720 high, the list asks for 750.
    return scroll_border_min_ + (all_in_view ? rows_.content_height() : fill_height()) + scroll_border_max_;
}

void ListElement::update(double dt) {
    const DispatchScope scope;
    Element::update(dt);
    for (ListItem* row : rows_.snapshot()) row->update(dt);

    // Taken before the animation and the motion run, since either may scroll the list and so call
    // for a repaint.
    const double offset_before = rows_.offset();
    const bool heights_changed = animation_.update(press_.row(), dt);
    motion_.update(dt);
    // The rows may slide away beneath a finger that rests, which ends the press without a pointer
    // event.
    if (motion_.finger().pressed()) release_unless_under(motion_.finger().press_point());

    if (grow_ && grown_height() != measured_height_) invalidate_layout();
    if (!effectively_visible()) return;
    const bool highlight_moved = highlight_.update(dt);
    if (heights_changed || highlight_moved || rows_.offset() != offset_before || rows_need_repaint()) request_repaint();
}

bool ListElement::rows_need_repaint() const {
    return std::ranges::any_of(rows_.all(), [](auto& row) { return row->needs_repaint() || row->layout_pending(); });
}

void ListElement::on_discarded() {
    adapter_ = nullptr;
    rows_.restart(0, 0);
}

void ListElement::on_visibility_changed(bool effective) {
    const DispatchScope scope;
    if (!effective) {
        // A hidden list hears of no key's release, and the pen's release that it is sent must not count as a tap.
        highlight_.on_key_released();
        press_.release_pressed();
    }
    Element::on_visibility_changed(effective);
    // Rows are not children, so the list has to pass its visibility on to them itself.
    for (ListItem* row : rows_.snapshot()) row->set_visible(effective);
}

Viewport ListElement::viewport() const {
    return {.height = height(), .border_min = scroll_border_min_, .border_max = scroll_border_max_};
}

int ListElement::fill_height() const {
    // A growing list gets its height from its rows, so its own height cannot limit how many are
    // made.
    return grow_ ? Stage::current().client_size().y : height();
}

Owned<ListItem> ListElement::create_row(int index) {
    Owned<ListItem> row = adapter_ != nullptr ? adapter_->create_item(*this, index) : nullptr;
    if (row != nullptr) {
        bind_row(*row, index, ListItem::Binding::Created);
    } else {
        // An adapter that makes no row says that the item is gone, which takes the same path as a
        // removal reported by the owner.
        on_item_removed(index);
    }
    return row;
}

void ListElement::bind_row(ListItem& row, int index, ListItem::Binding binding) {
    // `bind` may read the index, as `MenuItemView` does, so it is set first. The fit comes after
    // binding because the contents decide the height.
    row.set_index(index);
    row.bind(*this, binding);
    row.set_visible(true);
    fit_width(row);
    press_.update_row_look(row);
}

void ListElement::fit_width(ListItem& row) const {
    // The width goes first, as the height measured next may depend on it.
    row.set_horizontal(0, width());
    row.set_vertical(0, row.measure(Axis::Vertical).preferred);
}

} // namespace kivrel
