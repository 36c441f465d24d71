#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/scene/screen_info.h"
#include "host/app_host.h"
#include "host/display_output.h"
#include "host/frame_recorder.h"
#include "host/game_client.h"
#include "host/hand_over_gate.h"
#include "host/input_translator.h"
#include "host/message_loop.h"
#include "host/native_text_box.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window.h"

namespace kivrel {

/// The program's tie to the window system. It opens the main window, takes the frame steps, and routes what happens
/// to the window to its client, or through the gate to the application's listener.
class GameBase final : public AppHost, private platform::WindowListener {
public:
    GameBase(std::u16string_view program_name, GameClient& client, HandOverGate& gate);

    void run();
    bool turn();
    void quit();
    void go_idle() { loop_.set_idle(true); }

    /// These three may be called from any thread.
    ScreenInfo get_screen_info() const;
    void set_contact_sink(MessageSink* sink);
    void show_message(std::u16string_view text, std::u16string_view button) {
        message_box_.show(program_name(), text, button);
    }

    ScreenInfo get_client_area() const;

    platform::Window& window() { return window_; }
    DisplayOutput& display() { return display_; }
    NativeTextBox& text_box() { return text_box_; }
    const NativeTextBox& text_box() const { return text_box_; }

private:
    void quit_if_it_throws(const std::function<void()>& work);
    bool on_idle(double dt);
    void on_message(const platform::Message& message);
    void ResolutionChanged();

    void on_second_start(std::u16string_view command_line) override;
    void on_activate() override;
    void on_deactivate() override;
    void on_settings_changed() override { ResolutionChanged(); }
    void on_dialog(bool up) override { loop_.set_dialog_up(up); }
    void on_help() override { gate_.tell_listener(&ApplicationListener::on_help); }
    void on_close_request() override;

    GameClient& client_;
    HandOverGate& gate_;
    std::unique_ptr<FrameRecorder> recorder_ = FrameRecorder::start();
    MessageLoop loop_;
    InputTranslator input_{client_, gate_, loop_, recorder_.get()};
    platform::Window window_;
    platform::MessagePort port_;
    platform::MessageBox message_box_{get_queue()};
    DisplayOutput display_{window_, client_};
    NativeTextBox text_box_{window_, display_, loop_};
    std::vector<std::u16string> command_lines_;

    mutable std::mutex screen_mutex_;
    ScreenInfo screen_;
};

} // namespace kivrel
