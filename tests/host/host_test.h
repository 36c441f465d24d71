/*
 * The common ground for tests that drive an Application through a Driver on a clock set by hand.
 * Probe stands in for a screen and Witness for the program behind the application; both turn what
 * reaches them into strings, which pile up until a test takes them. The fixture loads a skin and
 * three probes, chooses a display and runs one frame, but pushes no screen and registers no
 * witness. Tests do that with its helpers and open the gate themselves when they need it.
 */
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/binding.h"
#include "engine/scene/panel.h"
#include "host/application.h"
#include "platform/system/encoding.h"
#include "support/driver.h"
#include "support/scratch_home.h"
#include "support/test_skin.h"

namespace kivrel::test {

using Events = std::vector<std::string>;

/// A screen that notes what reaches it.
class Probe : public Panel {
public:
    // Leaves an empty list behind, so that each call returns just what came since the last one.
    Events take_events() { return std::exchange(events_, {}); }

    void update(double dt) override {
        steps.push_back(dt);
        Panel::update(dt);
        // Runs last, so that a callback finds the step already noted and the panel up to date.
        if (on_update) on_update();
    }

    void paint(RenderSurface& surface, Point origin) override {
        ++paints;
        Panel::paint(surface, origin);
    }

    bool on_key(const KeyEvent& event) override {
        // An event that is down but not the first of its press is a repeat.
        const char* action = !event.down ? " up" : event.first ? " down" : " repeat";
        return note(platform::to_utf8(*key_code_name(event.key)) + action);
    }

    bool on_text(std::u16string_view text) override { return note("'" + platform::to_utf8(text) + "'"); }
    void on_pointer_move(const PointerEvent& event) override { note("move" + place(event)); }

    bool on_pointer(const PointerEvent& event) override {
        pointer_time = event.time;
        // The panel's own answer is dropped: the probe claims the event whatever its children say.
        Panel::on_pointer(event);
        return note((event.down ? "press" : event.cancelled ? "cancel" : "release") + place(event));
    }

    std::vector<double> steps;
    int paints = 0;
    int pointer_time = 0;
    // Both callbacks may be left empty. They let a test act in the middle of an update or of
    // input, for instance to quit, to open a dialog or to throw.
    std::function<void()> on_update;
    std::function<void(const std::string&)> on_input;

private:
    static std::string place(const PointerEvent& event) {
        return " " + std::to_string(event.x) + "," + std::to_string(event.y);
    }

    bool note(const std::string& event) {
        events_.push_back(event);
        // Called after the event is in the list, so what the callback sets off is noted behind it.
        if (on_input) on_input(event);
        return true;
    }

    Events events_;
};

/// The listener and the sink in one, so that the order between their events shows.
class Witness : public ApplicationListener, public MessageSink {
public:
    Events take_events() { return std::exchange(events, {}); }

    void on_command(std::u16string_view text) override { events.push_back("command " + platform::to_utf8(text)); }
    void on_screen_pushed(Element& screen) override { events.push_back("pushed " + platform::to_utf8(screen.id())); }
    void on_screen_popped(Element& screen) override { events.push_back("popped " + platform::to_utf8(screen.id())); }
    void on_resolution_changed() override { events.emplace_back("resolution"); }
    void on_help() override { events.emplace_back("help"); }
    void on_deactivate() override { events.emplace_back("deactivate"); }
    void on_activate() override { events.emplace_back("activate"); }
    bool on_close() override { return allows_close; }
    bool on_key_preview(const KeyEvent& /*event*/) override { return takes_keys; }

    // Only the address is kept, and post_notice dereferences it, so the port has to be attached
    // before a notice is posted.
    void attach_window(platform::MessagePort& port) override { window = &port; }
    void on_window_message(const platform::Message& message) override {
        // Any other message that comes through the window is left out of the events.
        if (message.number != kNotice) return;
        events.push_back("notice " + std::to_string(message.parameter));
        if (on_notice) on_notice();
    }

    void post_notice(std::uint32_t item) const { window->post({kNotice, item}); }

    static constexpr std::uint32_t kNotice = 0x8100;

    // Public, so that a test can count or look at events without taking them.
    Events events;
    platform::MessagePort* window = nullptr;
    std::function<void()> on_notice;
    bool allows_close = true;
    bool takes_keys = false;
};

// The skin's pure red, green and blue as 16-bit pixels with 5, 6 and 5 bits, for comparison with
// what is on the screen.
inline constexpr Pixel kRed = 0xF800;
inline constexpr Pixel kGreen = 0x07E0;
inline constexpr Pixel kBlue = 0x001F;

/// An Application in a window of 480 x 640, with an empty stack and its gate still closed.
class HostTest : public testing::Test {
protected:
    // Drawer and Form are only defined in the skin here; a test that wants one loads it into an
    // element of its own.
    HostTest() {
        load_test_skin(skin_, R"(
            <font name="body" face="Inter" size="18"/>
            <node name="Red"><color id="fill" color="#ff0000"/></node>
            <node name="Green" visibility_animation="right"><color color="#00ff00"/></node>
            <node name="Sheet"><color color="#0000ff" bottom="0" height="100"/></node>
            <node name="Drawer" visibility_animation="bottom"><color color="#0000ff" bottom="0" height="100"/></node>
            <node name="Form" visibility_animation="right">
                <color color="#00ff00"/>
                <edit id="line" top="10" height="40" left="20" right="20" font="body" halign="LEFT"
                      color="#000000" background_color="#0000ff"/>
                <edit id="lines" top="100" height="100" left="20" right="20" font="body" wrap="1"
                      color="#000000" background_color="#ff0000"/>
                <edit id="other_line" top="300" height="40" left="20" right="20" font="body" halign="LEFT"
                      color="#000000" background_color="#0000ff"/>
            </node>)");
        load_node(red_, skin_, u"Red");
        load_node(green_, skin_, u"Green");
        load_node(sheet_, skin_, u"Sheet");
        app_.use_direct_display(app_.get_screen_info().orientation);
        driver_.frame();
    }

    void show(Element& screen, Layer layer = Layer::FullScreen) {
        // Without animation, so that a node's visibility_animation does not delay or shift what a
        // test looks at.
        app_.push_screen(screen, layer, Animate::No);
        driver_.settle();
    }

    void register_witness() {
        // The application gets the same object in both roles. A test that does not call this runs
        // without a listener.
        app_.set_listener(&witness_);
        app_.set_contact_sink(&witness_);
    }

    Pixel pixel_at(Point point) const { return driver_.grab().row(point.y)[point.x]; }

    // The order matters, as members are built from the top and destroyed from the bottom: the home
    // comes before everything else, the clock before the driver that is given it, and the witness
    // before the application that is handed its address.
    ScratchHome home_;
    platform::ManualClock clock_;
    Driver driver_{clock_};
    Witness witness_;
    Application app_{u"Quillbook"};
    Properties skin_;
    Probe red_;
    Probe green_;
    Probe sheet_;
};

} // namespace kivrel::test
