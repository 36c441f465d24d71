#pragma once

#include <string_view>

#include "engine/scene/screen_info.h"
#include "engine/scene/stage.h"
#include "engine/widgets/standard_kinds.h"
#include "host/application_listener.h"
#include "host/frame_time_overlay.h"
#include "host/game_base.h"
#include "host/game_client.h"
#include "host/hand_over_gate.h"
#include "host/message_sink.h"
#include "host/screen_stack.h"
#include "host/singleton.h"

namespace kivrel {

/// The running program as screens see it: the element kinds, the window and the stack of screens in it. Making one
/// needs a `platform::Gui`. Everything is for the UI thread, unless it says otherwise.
class Application final : public Singleton<Application>, public Stage, public GameClient {
public:
    explicit Application(std::u16string_view program_name);
    ~Application() override;

    /// @name Screens
    /// @{
    /// A screen that is on the stack already moves to the top.
    void push_screen(Element& screen, Layer layer, Animate animate) override;
    bool pop_screen(Element& screen, Animate animate) override;

    /// Null when the stack is empty.
    Element* top_screen() const { return screens_.top(); }

    /// The screen facts as they are now. Any thread.
    ScreenInfo get_screen_info() const { return game_base_.get_screen_info(); }

    /// The same, with the client region narrowed to what an on-screen keyboard leaves.
    ScreenInfo get_client_area() const { return game_base_.get_client_area(); }
    Point client_size() const override;

    Editable* get_edit_focus() const override { return game_base_.text_box().owner(); }
    void set_edit_focus(Editable* editable) override;
    /// @}

    /// @name The hand-over
    /// The listener and the sink are borrowed. They may be set from any thread; null takes them away.
    /// @{
    void set_listener(ApplicationListener* listener) { gate_.set_listener(listener); }
    void set_contact_sink(MessageSink* sink) { game_base_.set_contact_sink(sink); }

    /// Until this is called, listener and sink hear of nothing but a close request. Then they get what was held back
    /// for them, in arrival order.
    void open_gate() { gate_.open(); }
    /// @}

    /// @name The loop
    /// An exception from a screen ends the loop, and leaves through `run` or `turn`.
    /// @{
    /// Returns after `quit`, or after a close request that the listener allows.
    void run() { game_base_.run(); }

    /// One turn that never waits: dispatches what is queued, fires the timers that are due by the platform clock and
    /// does one frame step. False once the loop has ended.
    bool turn() { return game_base_.turn(); }

    /// Ends the loop, closes any dialog, and frees every thread that is in `show_message` or still gets there. Call it
    /// before waiting for such a thread.
    void quit() { game_base_.quit(); }

    /// Another program or a dialog is about to take over: once everything is drawn, frame steps stop until the next
    /// input or message.
    void go_idle() { game_base_.go_idle(); }
    /// @}

    /// @name The window
    /// @{
    void minimize() { game_base_.window().minimize(); }

    /// Under a dialog it does nothing; a message box comes to the front in place of the window.
    void bring_to_front() { game_base_.window().bring_to_front(); }

    /// Shows a box with an OK button, which reads `button`, and waits until it is dismissed. Any thread.
    void show_message(std::u16string_view text, std::u16string_view button) { game_base_.show_message(text, button); }

    void use_direct_display(Orientation orientation) { game_base_.display().use_direct(orientation); }
    void use_gdi_display(Taskbar taskbar) { game_base_.display().use_windowed(taskbar); }
    /// @}

    /// @name The frame cycle, and input for the top screen
    /// @{
    void update(double dt) override;
    bool needs_redraw(LastFrame last_frame) const override;
    void request_redraw() override { screens_.request_redraw(); }
    void render(RenderSurface& target) override;

    void on_pointer_move(const PointerEvent& event) override;
    bool on_pointer_button(const PointerEvent& event) override;
    bool on_key(const KeyEvent& event) override;
    bool on_char(std::u16string_view text) override;
    /// @}

private:
    void report(Element& screen, void (ApplicationListener::*event)(Element&));
    void conceal_text_box_in_transition();

    StandardKinds kinds_;
    HandOverGate gate_;
    ScreenStack screens_{*this};
    FrameTimeOverlay frame_time_overlay_;
    bool last_frame_dirty_ = true;
    GameBase game_base_;
};

} // namespace kivrel
