#include "host/screen_stack.h"

#include <algorithm>
#include <utility>

namespace kivrel {
namespace {

using Direction = Transition::Direction;

bool is_animated(const Element& screen, Animate animate) {
    return animate == Animate::Yes && screen.visibility_transition() != nullptr;
}

} // namespace

Element* ScreenStack::top() const {
    const auto alive = [](const Entry& entry) { return static_cast<bool>(entry.screen); };
    const auto entry = std::find_if(entries_.rbegin(), entries_.rend(), alive);
    return entry != entries_.rend() ? entry->screen.get() : nullptr;
}

bool ScreenStack::contains(const Element& screen) const {
    return std::ranges::any_of(entries_, [&](const Entry& entry) { return entry.screen.get() == &screen; });
}

void ScreenStack::push(Element& screen, Layer layer, Animate animate) {
    catch_up();
    needs_redraw_ = true;
    stage_.fit_to_client_area(screen);
    if (top() == &screen && entries_.back().layer == layer) return;
    if (contains(screen)) pop(screen, Animate::No);

    if (entries_.empty()) {
        screen.set_visible(true);
    } else if (layer == Layer::Overlay) {
        cover_with_overlay(screen);
    } else {
        cover_with_full_screen(screen, animate);
    }
    entries_.push_back({&screen, layer});
}

void ScreenStack::cover_with_overlay(Element& screen) {
    transition_.reset();
    if (!top_is_overlay()) draw_into_snapshot();
    top()->set_visible(false);
    screen.set_visible_animated(true);
}

void ScreenStack::cover_with_full_screen(Element& screen, Animate animate) {
    const bool turned = turn_transition(screen, Direction::Forward, animate);
    const bool starts = !turned && is_animated(screen, animate);
    RenderSurface below = starts ? picture_of_top() : RenderSurface();
    if (top_is_overlay()) {
        backdrop_.set_snapshot({});
        backdrop_.reset_brightness();
    }
    top()->set_visible(false);
    screen.set_visible(true);
    if (starts) start_transition(screen, Direction::Forward, std::move(below));
}

void ScreenStack::pop(Element& screen, Animate animate) {
    catch_up();
    needs_redraw_ = true;
    const bool was_top = top() == &screen;
    const bool was_full_screen = !top_is_overlay();
    std::erase_if(entries_, [&](const Entry& entry) { return entry.screen.get() == &screen; });
    if (entries_.empty()) return;

    if (was_top) {
        const bool turned = turn_transition(screen, Direction::Backward, animate);
        if (was_full_screen && top_is_overlay()) draw_into_snapshot();
        uncover_top();
        if (was_full_screen && !turned && is_animated(screen, animate)) {
            start_transition(screen, Direction::Backward, picture_of_topmost_full_screen());
        }
    }
    screen.set_visible(false);
}

void ScreenStack::uncover_top() {
    Element& screen = *top();
    if (top_is_overlay()) {
        screen.set_visible_animated(true);
    } else {
        backdrop_.set_snapshot({});
        screen.set_visible(true);
    }
    stage_.fit_to_client_area(screen);
}

/// Sends a transition of `screen` back the way it came. Any other is dropped.
bool ScreenStack::turn_transition(const Element& screen, Direction direction, Animate animate) {
    if (transition_ && transition_screen_.get() == &screen && transition_->direction() != direction &&
        animate == Animate::Yes) {
        transition_->set_direction(direction);
        return true;
    }
    transition_.reset();
    return false;
}

void ScreenStack::start_transition(Element& screen, Direction direction, RenderSurface below) {
    stage_.fit_to_client_area(screen);
    transition_ = screen.visibility_transition()->clone();
    transition_screen_ = &screen;
    transition_->start(std::move(below), direction, std::move(screen.render_cache()));
}

void ScreenStack::update(double dt) {
    catch_up();
    if (transition_) {
        needs_redraw_ = true;
        transition_->step(dt);
        if (transition_->running()) return;
        transition_.reset();
    }
    if (Element* screen = top()) {
        stage_.fit_to_client_area(*screen);
        screen->update(dt);
    }
}

bool ScreenStack::needs_redraw() const {
    const Element* screen = top();
    return needs_redraw_ || (screen != nullptr && (screen->needs_repaint() || screen->layout_pending()));
}

void ScreenStack::render(RenderSurface& target) {
    catch_up();
    needs_redraw_ = false;
    if (transition_) {
        fill_background(target);
        transition_->draw(target, {});
    } else {
        draw_top(target);
    }
    if (top_is_overlay()) {
        if (!transition_ && backdrop_.darken()) needs_redraw_ = true;
    } else {
        backdrop_.shade(target);
        if (backdrop_.brighten()) needs_redraw_ = true;
    }
}

/// Follows what happens behind the stack's back: screens are destroyed, and the drawable area changes its size.
void ScreenStack::catch_up() {
    const bool lost_top = !entries_.empty() && !entries_.back().screen;
    std::erase_if(entries_, [](const Entry& entry) { return !entry.screen; });
    const bool resized = std::exchange(size_, stage_.client_size()) != stage_.client_size();
    if (!lost_top && !resized) return;

    needs_redraw_ = true;
    transition_.reset();
    if (top_is_overlay()) draw_into_snapshot();
    if (!entries_.empty()) uncover_top();
}

void ScreenStack::draw_top(RenderSurface& target) const {
    if (top_is_overlay()) {
        backdrop_.draw(target);
    } else {
        fill_background(target);
    }
    if (Element* screen = top()) {
        stage_.fit_to_client_area(*screen);
        screen->draw(target, {});
    }
}

void ScreenStack::draw_into_snapshot() {
    backdrop_.set_snapshot(picture_of_topmost_full_screen());
}

RenderSurface ScreenStack::picture_of_top() const {
    RenderSurface picture(size_);
    draw_top(picture);
    return picture;
}

/// Painted, not drawn: a screen below the top is hidden.
RenderSurface ScreenStack::picture_of_topmost_full_screen() const {
    RenderSurface picture(size_);
    fill_background(picture);
    const auto is_full_screen = [](const Entry& entry) { return entry.layer == Layer::FullScreen; };
    const auto entry = std::find_if(entries_.rbegin(), entries_.rend(), is_full_screen);
    if (entry != entries_.rend()) {
        stage_.fit_to_client_area(*entry->screen);
        entry->screen->paint(picture, {});
    }
    return picture;
}

} // namespace kivrel
