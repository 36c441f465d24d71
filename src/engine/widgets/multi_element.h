#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/element.h"
#include "engine/widgets/toggle_listener.h"

namespace kivrel {

/// The kind "multinode": shows one of its children, the frames, at a time. It goes to the next frame when a frame that
/// is a button is clicked or, as a "movie", by itself.
class MultiElement : public Element, private ButtonListener {
public:
    using Listener = ToggleListener;

    /// Also the event listener.
    void set_listener(ToggleListener* listener);

    int current() const { return current_; }

    /// An index that no frame has changes nothing.
    void set_current(int index, ChangedBy changed_by = ChangedBy::Program);

    /// To the next frame, or from the last to the first.
    void advance(ChangedBy changed_by);

    /// Shown by every frame that is a button.
    void set_text(std::u16string_view text);

    void insert_child(Owned<Element> child, std::size_t index) override;
    Owned<Element> remove_child(Element& child) override;
    void load(const Properties& skin, const ElementRecord& record) override;
    void update(double dt) override;

protected:
    void on_child_loaded(std::size_t index, const Properties& skin, const ElementRecord& record) override;
    void on_discarded() override;

private:
    void on_click(ButtonElement& button, const ButtonEvent& event) override;
    void on_press_changed(ButtonElement& button, const ButtonEvent& event) override;

    int frame_count() const { return static_cast<int>(children().size()); }
    bool is_current(const Element& frame) const;
    void show_current();
    void label_buttons();

    ToggleListener* listener_ = nullptr;
    std::vector<double> frame_delays_; ///< One for each child.
    int current_ = 0;
    double delay_ = 1.0; ///< In seconds, for the frames without one of their own.
    double elapsed_ = 0.0;
    bool movie_ = false;
    std::u16string text_;
};

} // namespace kivrel
