#pragma once

#include <optional>

#include "engine/widgets/list/highlight_track.h"

namespace kivrel {

/// The keyboard highlight of a list. Each stroke of an arrow key glides it to the next selectable row, a held key
/// speeds it up, and the list scrolls to keep it in the middle. At rest it is always on a row.
class ListHighlight {
public:
    explicit ListHighlight(ListRows& rows) : rows_(rows) {}

    /// An item index, fractional between two rows. Nothing from `clear` until the next arrow key.
    std::optional<double> position() const { return position_; }
    std::optional<Band> band() const;

    /// The selectable row that it rests on, or that its glide will settle on, so that a key that follows an arrow
    /// closely reaches the row that the arrow chose. Null when there is none.
    ListItem* target_row() const;

    void clear();
    void on_key_pressed(Heading heading);
    void on_key_released();

    /// The highlight stays with its item, and passes to the next when that one goes.
    void on_item_inserted(int index);
    void on_item_removed(int index);

    /// True when it has moved.
    bool update(double dt);

private:
    Heading heading() const { return velocity_ > 0 ? Heading::Down : Heading::Up; }

    void finish_glide();
    void glide(double dt);
    void slow_down_for(double distance, double dt);
    void keep_centred(const Band& band);
    void rest_on_nearest_row();

    ListRows& rows_;
    std::optional<double> position_;
    double velocity_ = 0.0; ///< In pixels per second; positive moves down.
    bool key_held_ = false;
};

} // namespace kivrel
