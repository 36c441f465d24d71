#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/element.h"
#include "engine/scene/stage.h"

namespace kivrel::test {

/// A stage without a window, which keeps what it is asked for where a test can look at it.
class RecordingStage : public Stage {
public:
    struct Entry {
        Element* screen;
        Layer layer;
        Animate animate;
    };

    explicit RecordingStage(Point client_size = {240, 320}) : size(client_size) {}

    Point client_size() const override { return size; }

    void push_screen(Element& screen, Layer layer, Animate animate) override {
        fit_to_client_area(screen);
        screen.set_visible(true);
        stack.push_back({&screen, layer, animate});
    }

    bool pop_screen(Element& screen, Animate /*animate*/) override {
        if (std::erase_if(stack, [&](const Entry& entry) { return entry.screen == &screen; }) == 0) return false;
        screen.set_visible(false);
        return true;
    }

    Editable* get_edit_focus() const override { return focus; }

    void set_edit_focus(Editable* editable) override {
        focus = editable;
        text_box = editable != nullptr ? editable->edit_state() : EditState{};
    }

    Point size;
    std::vector<Entry> stack; ///< Bottom first.
    Editable* focus = nullptr;
    EditState text_box; ///< As of the last `set_edit_focus`.
};

} // namespace kivrel::test
