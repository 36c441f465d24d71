/*
 * Joins the message loop, the window and the display to one client. Each idle step records the
 * previous frame if a recording runs, updates the client, and draws when the client asks for it.
 * What happens to the window and what arrives from other starts goes to the listener or the sink
 * by way of the gate. `quit` is the common way out, for a close request as for an exception.
 */
#include "host/game_base.h"

#include <algorithm>
#include <utility>

#include "platform/system/clock.h"
#include "utility/log.h"
#include "utility/system_queries.h"

namespace kivrel {
namespace {

constexpr platform::Message kDeliverCommandLine{.number = 0x422};

ScreenInfo read_screen_info(const platform::Window& window) {
    const platform::ScreenSetting screen = window.screen();
    return {.width = screen.width,
            .height = screen.height,
            .client_width = screen.width,
            .client_height = screen.height,
            .orientation = screen.width > screen.height ? Orientation::QuarterTurn : Orientation::Upright,
            .dpi = screen.dpi};
}

void log_marks(std::initializer_list<int> marks) {
    for (const int mark : marks) get_log() << platform::tick_count() << " GameBase " << mark << "\n";
}

} // namespace

GameBase::GameBase(std::u16string_view program_name, GameClient& client, HandOverGate& gate)
    : AppHost(program_name),
      client_(client),
      gate_(gate),
      loop_(get_queue(), [this](double dt) { return on_idle(dt); }),
      window_(get_queue(), program_name, *this, input_),
      port_(get_queue(), [this](const platform::Message& message) { on_message(message); }) {
    log_marks({0, 1, 2, 3});
    screen_ = read_screen_info(window_);
    log_marks({4});
    window_.show();
    log_marks({5});
    // Other starts are let go only now that the window is up, since a command line from one of
    // them can make `on_second_start` bring it to the front.
    show_running_instance_close_bracket();
}

void GameBase::run() {
    quit_if_it_throws([this] { loop_.run(); });
}

bool GameBase::turn() {
    quit_if_it_throws([this] { loop_.turn(); });
    return !loop_.has_ended();
}

void GameBase::quit_if_it_throws(const std::function<void()>& work) {
    try {
        work();
    } catch (...) {
        // Ends the loop and frees the threads that wait in a message box before the exception
        // travels on to the caller.
        quit();
        throw;
    }
}

void GameBase::quit() {
    loop_.quit();
    message_box_.turn_threads_away();
    window_.reject_dialogs();
}

bool GameBase::on_idle(double dt) {
    // Worked out anew at each use, because the update between recording and drawing may change the
    // area.
    const auto frame_size = [this] {
        const ScreenInfo area = get_client_area();
        return Point{area.client_width, area.client_height};
    };
    const bool recording = recorder_ && display_.is_direct();
    // Comes before the update, so what is recorded is the frame that an earlier step drew. The
    // fixed step passed to the update below keeps the recorded motion even, however long the
    // writing takes.
    if (recording) recorder_->record(display_.back_buffer(frame_size()));

    client_.update(recording ? FrameRecorder::kFrameStep : dt);
    if (!client_.needs_redraw(LastFrame::Include)) return false;
    display_.draw(frame_size());
    // Makes the next step draw as well, even if no screen has changed by then.
    if (recording) client_.request_redraw();
    return true;
}

ScreenInfo GameBase::get_screen_info() const {
    const std::lock_guard lock(screen_mutex_);
    return screen_;
}

ScreenInfo GameBase::get_client_area() const {
    ScreenInfo area = get_screen_info();
    // Only windowed output gives up room, and not on a smartphone: a height of 320 with 80 covered
    // leaves 240.
    if (!display_.is_direct() && !is_smartphone()) area.client_height -= window_.covered_height();
    return area;
}

void GameBase::ResolutionChanged() {
    loop_.hurry();
    const ScreenInfo screen = read_screen_info(window_);
    // A notice that changes nothing ends here and does not reach the listener.
    if (screen == get_screen_info()) return;
    {
        const std::lock_guard lock(screen_mutex_);
        screen_ = screen;
    }
    get_log() << "Application::ResolutionChanged 2\n";
    // Told after the lock is released, so the listener can call `get_screen_info`, which takes the
    // same lock.
    gate_.tell_listener(&ApplicationListener::on_resolution_changed);
}

void GameBase::set_contact_sink(MessageSink* sink) {
    gate_.set_sink(sink);
    if (sink != nullptr) sink->attach_window(port_);
}

void GameBase::on_second_start(std::u16string_view command_line) {
    if (gate_.is_open()) {
        command_lines_.emplace_back(command_line);
        // With the gate open, the line is delivered from the queue by `on_message`, not from
        // within this call.
        port_.post(kDeliverCommandLine);
    } else {
        gate_.give_command(std::u16string(command_line));
        // A minimised program takes no steps, so it would never get as far as opening the gate.
        window_.bring_to_front();
    }
}

void GameBase::on_message(const platform::Message& message) {
    if (message == kDeliverCommandLine && !command_lines_.empty()) {
        std::u16string newest = std::move(command_lines_.back());
        command_lines_.pop_back();
        gate_.give_command(std::move(newest));
    }
    gate_.tell_sink(message);
}

void GameBase::on_activate() {
    loop_.set_inactive(false);
    loop_.set_idle(false);
    loop_.hurry();
    gate_.tell_listener(&ApplicationListener::on_activate);
}

void GameBase::on_deactivate() {
    loop_.set_inactive(true);
    gate_.tell_listener(&ApplicationListener::on_deactivate);
}

void GameBase::on_close_request() {
    // A refusal leaves both the loop and the window as they are.
    if (!gate_.allows_close()) return;
    quit();
    window_.hide();
}

} // namespace kivrel
