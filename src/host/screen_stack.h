#pragma once

#include <memory>
#include <vector>

#include "engine/render/transition.h"
#include "engine/scene/element_ref.h"
#include "engine/scene/stage.h"
#include "host/backdrop.h"

namespace kivrel {

/// The screens that have been pushed, of which only the top one is visible, updated and drawn, and the way from one
/// to the next. The screens are borrowed; one that is destroyed meanwhile simply drops out.
class ScreenStack {
public:
    explicit ScreenStack(const Stage& stage) : stage_(stage) {}

    Element* top() const;
    bool contains(const Element& screen) const;
    bool in_transition() const { return transition_ != nullptr; }

    void push(Element& screen, Layer layer, Animate animate);
    void pop(Element& screen, Animate animate);

    void update(double dt);
    bool needs_redraw() const;
    void request_redraw() { needs_redraw_ = true; }
    void render(RenderSurface& target);

private:
    struct Entry {
        ElementRef<> screen;
        Layer layer;
    };

    void cover_with_overlay(Element& screen);
    void cover_with_full_screen(Element& screen, Animate animate);
    void uncover_top();

    bool turn_transition(const Element& screen, Transition::Direction direction, Animate animate);
    void start_transition(Element& screen, Transition::Direction direction, RenderSurface below);

    void catch_up();
    bool top_is_overlay() const { return !entries_.empty() && entries_.back().layer == Layer::Overlay; }
    void draw_top(RenderSurface& target) const;
    void draw_into_snapshot();
    RenderSurface picture_of_top() const;
    RenderSurface picture_of_topmost_full_screen() const;

    const Stage& stage_;
    std::vector<Entry> entries_; ///< Bottom first.
    Backdrop backdrop_;
    std::unique_ptr<Transition> transition_;
    ElementRef<> transition_screen_;
    Point size_; ///< Of the backdrop and of the transition's pictures.
    bool needs_redraw_ = true;
};

} // namespace kivrel
