/*
 * Turns pointer and key events into presses, clicks, scrolling and highlight moves. A press goes
 * to `motion_` first and reaches a row only when the list is at rest; a drag gives the row up, and
 * a release without a pressed row flings the list. Keys that the list does not use go to the
 * highlighted row and then to `Element`.
 */
#include "engine/widgets/list_element.h"

namespace kivrel {

bool ListElement::on_pointer(const PointerEvent& event) {
    const DispatchScope scope;
    highlight_.clear();
    request_repaint();
    if (event.down) {
        on_press(event);
    } else if (motion_.finger().pressed()) {
        on_release(event);
    }
    return true;
}

void ListElement::on_press(const PointerEvent& event) {
    motion_.on_button(event);
    press_.release_pressed();
    if (motion_.moving()) return; // The finger only brakes the list.
    const RowHit hit = row_at({event.x, event.y});
    if (hit.row != nullptr) press_.press(*hit.row, hit.point, event.time);
}

void ListElement::on_pointer_move(const PointerEvent& event) {
    if (!motion_.drag(event)) return;
    const DispatchScope scope;
    press_.set_time(event.time);
    // Once the finger has travelled, the gesture scrolls, and its release can no longer click.
    if (!motion_.finger().still()) press_.release_pressed();
    highlight_.clear();
    request_repaint();
}

void ListElement::on_release(const PointerEvent& event) {
    motion_.on_button(event);
    if (press_.row() == nullptr) {
        motion_.fling();
        return;
    }
    const RowHit hit = row_at({event.x, event.y});
    // Letting go over another row, or over none, cancels the press without a click.
    if (hit.row != press_.row()) {
        press_.release_pressed();
    } else if (press_.taken_by_child()) {
        press_.finish_in_child(hit.point, event.time);
    } else {
        // The adapter may restart the list during this call, as `PopupMenu` does, so `hit.row` is
        // not used after it.
        adapter_->on_item_click(*this, hit.row->index());
        press_.release_pressed();
    }
}

void ListElement::release_unless_under(Point point) {
    if (row_at(point).row != press_.row()) press_.release_pressed();
}

bool ListElement::on_key(const KeyEvent& event) {
    const DispatchScope scope;
    if (!event.down) {
        // A release is not consumed here; it still goes on to the row and to `Element` below.
        highlight_.on_key_released();
    } else if (press_.row() == nullptr && on_key_down(event.key)) {
        return true;
    }
    ListItem* row = highlight_.target_row();
    return (row != nullptr && row->on_key(event)) || Element::on_key(event);
}

bool ListElement::on_key_down(KeyCode key) {
    if (key == KeyCode::Up || key == KeyCode::Down) {
        motion_.stop();
        highlight_.on_key_pressed(key == KeyCode::Up ? Heading::Up : Heading::Down);
        request_repaint();
        return true;
    }
    const ListItem* row = highlight_.target_row();
    if (key != KeyCode::Enter || row == nullptr) return false;
    adapter_->on_item_click(*this, row->index());
    return true;
}

} // namespace kivrel
