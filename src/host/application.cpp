/*
 * Passes the host's calls on to the stack of screens, and tells the listener of pushed and popped
 * screens through the gate. Input goes to the top screen alone. Pushes, pops, updates, renders and
 * input each hold a `DispatchScope` until they return. A push, an update and a change of edit
 * focus also bring the text box in line with the transition of the screens.
 */
#include "host/application.h"

#include <cstdint>

#include "engine/scene/element_ref.h"
#include "utility/log.h"

namespace kivrel {

void ApplicationListener::on_command(std::u16string_view /*text*/) {
    Application::instance()->bring_to_front();
}

Application::Application(std::u16string_view program_name) : game_base_(program_name, *this, gate_) {
    get_log() << "Application::Application() this=" << reinterpret_cast<std::intptr_t>(this) << "\n";
}

Application::~Application() {
    get_log() << "Application::~Application()\n";
}

void Application::push_screen(Element& screen, Layer layer, Animate animate) {
    const DispatchScope scope;
    screens_.push(screen, layer, animate);
    conceal_text_box_in_transition();
    report(screen, &ApplicationListener::on_screen_pushed);
}

bool Application::pop_screen(Element& screen, Animate animate) {
    if (!screens_.contains(screen)) return false;
    const DispatchScope scope;
    // The report goes to the gate while the screen is still on the stack.
    report(screen, &ApplicationListener::on_screen_popped);
    screens_.pop(screen, animate);
    return true;
}

void Application::report(Element& screen, void (ApplicationListener::*event)(Element&)) {
    // The gate may hold the call back until it opens, so the screen is kept as an `ElementRef` and
    // tested on delivery. If the screen is gone by then, the report is dropped.
    gate_.tell_listener([event, screen = ElementRef<>(&screen)](ApplicationListener& listener) {
        if (screen) (listener.*event)(*screen);
    });
}

Point Application::client_size() const {
    const ScreenInfo area = get_client_area();
    return {area.client_width, area.client_height};
}

void Application::set_edit_focus(Editable* editable) {
    game_base_.text_box().set_owner(editable);
    conceal_text_box_in_transition();
    request_redraw();
}

/// The box cannot slide in with its screen, so it waits for the screen to arrive.
void Application::conceal_text_box_in_transition() {
    game_base_.text_box().set_concealed(screens_.in_transition());
}

void Application::update(double dt) {
    const DispatchScope scope;
    screens_.update(dt);
    conceal_text_box_in_transition();
}

bool Application::needs_redraw(LastFrame last_frame) const {
    // `LastFrame::Include` asks for one frame more after the last changed one. If frame 5 was
    // changed and nothing is pending, frame 6 is still rendered, clears the flag and shows as
    // unchanged in the overlay; frame 7 is not needed.
    return screens_.needs_redraw() || (last_frame == LastFrame::Include && last_frame_dirty_);
}

void Application::render(RenderSurface& target) {
    const DispatchScope scope;
    last_frame_dirty_ = screens_.needs_redraw();
    screens_.render(target);
    if (is_log_enabled()) {
        frame_time_overlay_.draw(target, last_frame_dirty_ ? FrameKind::Changed : FrameKind::Unchanged);
    }
}

void Application::on_pointer_move(const PointerEvent& event) {
    const DispatchScope scope;
    if (Element* top = top_screen()) top->on_pointer_move(event);
}

bool Application::on_pointer_button(const PointerEvent& event) {
    const DispatchScope scope;
    // Gives true when there is no screen, and the `||` then keeps the null from being used. The
    // key and text handlers below do the same.
    return top_screen() == nullptr || top_screen()->on_pointer(event);
}

bool Application::on_key(const KeyEvent& event) {
    const DispatchScope scope;
    return top_screen() == nullptr || top_screen()->on_key(event);
}

bool Application::on_char(std::u16string_view text) {
    const DispatchScope scope;
    return top_screen() == nullptr || top_screen()->on_text(text);
}

} // namespace kivrel
