#include "engine/widgets/list/row_press.h"

#include <utility>

#include "engine/scene/binding.h"

namespace kivrel {
namespace {

void show_child(ListItem& row, std::u16string_view id, bool visible) {
    if (Element* child = try_bind_element(row, id)) child->set_visible(visible);
}

} // namespace

void RowPress::press(ListItem& row, Point point, int time) {
    const DispatchScope scope;
    row_ = &row;
    event_ = {.x = point.x, .y = point.y, .time = time, .down = true};
    taken_by_child_ = row.on_pointer(event_);
    update_row_look(row);
}

void RowPress::finish_in_child(Point point, int time) {
    end_with({.x = point.x, .y = point.y, .time = time});
}

void RowPress::release_pressed() {
    end_with({.x = event_.x, .y = event_.y, .time = event_.time, .cancelled = true});
}

void RowPress::release_row(const ListItem& row) {
    if (&row == row_.get()) release_pressed();
}

void RowPress::end_with(const PointerEvent& release) {
    const DispatchScope scope;
    // Forgotten first: the release may reach a listener that does anything to the list.
    ListItem* row = std::exchange(row_, {}).get();
    if (row == nullptr) return;
    row->on_pointer(release);
    update_row_look(*row);
}

void RowPress::update_row_look(ListItem& row) const {
    const bool pressed = &row == row_.get() && !taken_by_child_;
    show_child(row, u"#vlist_normal", !pressed);
    show_child(row, u"#vlist_pressed", pressed);
    show_child(row, u"#vlist_selected", false);
}

} // namespace kivrel
