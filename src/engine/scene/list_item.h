#pragma once

#include "engine/scene/panel.h"

namespace kivrel {

class ListElement;

/// A row of a scrolling list. It is no child of the list: it is the root of a small tree laid out at 0, 0.
class ListItem : public Panel {
public:
    static constexpr int kNoIndex = -1;

    enum class Binding { Created, Refreshed };

    /// Fills the row for its index.
    virtual void bind(ListElement& /*list*/, Binding /*binding*/) {}

    /// The item shown; `kNoIndex` before the first bind, and while the row collapses after a removal.
    int index() const { return index_; }
    void set_index(int index) { index_ = index; }

    /// Only selectable rows take part in the keyboard highlight.
    bool selectable() const { return selectable_; }
    void set_selectable(bool selectable) { selectable_ = selectable; }

    /// The height that the list gives the row while it grows or collapses.
    double animated_height() const { return animated_height_; }
    void set_animated_height(double height) { animated_height_ = height; }

    bool animating() const { return animating_; }
    void set_animating(bool animating) { animating_ = animating; }

private:
    int index_ = kNoIndex;
    double animated_height_ = 0.0;
    bool animating_ = false;
    bool selectable_ = true;
};

} // namespace kivrel
