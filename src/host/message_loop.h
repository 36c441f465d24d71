#pragma once

#include <functional>
#include <optional>

#include "platform/system/clock.h"
#include "platform/ui/message_queue.h"

namespace kivrel {

/// Dispatches messages, and decides when it is time for a frame step.
///
/// While things happen, steps are a short rest apart. Messages are handled during the rest, so any number of them
/// share one frame, and input cuts it short. When nothing has happened for a while the rests grow long, or endless if
/// the program is idle. An inactive program takes no steps at all.
///
/// A step covers the time since the one before, of which at most a tenth of a second that the loop did not spend
/// resting: so what counts the steps' time loses none of a long rest, and a stall does not make it jump. An endless
/// rest is a pause, which no step covers.
class MessageLoop {
public:
    /// Advances by `dt` seconds, and says whether that changed the picture.
    using FrameStep = std::function<bool(double dt)>;

    MessageLoop(platform::MessageQueue& queue, FrameStep frame_step);

    void run();

    /// Dispatches what is waiting and takes one step, without a rest.
    void turn();

    void quit() { ended_ = true; }
    bool has_ended() const { return ended_; }

    /// The user is waiting to see something: the next step comes at once.
    void hurry();

    /// The same for input that can stream in faster than any screen shows it.
    void hurry_gently();

    void set_inactive(bool inactive) { inactive_ = inactive; }
    void set_idle(bool idle) { idle_ = idle; }

    /// A modal dialog keeps this loop from turning, so a timer takes the steps meanwhile.
    void set_dialog_up(bool up);

private:
    void step();
    void rest();
    void wait(std::optional<platform::Milliseconds> timeout);
    void on_wake(platform::Milliseconds wait_start, bool endless);
    std::optional<platform::Milliseconds> rest_length() const;
    bool is_quiet() const;
    void wake_up(bool endless);

    platform::MessageQueue& queue_;
    FrameStep frame_step_;
    platform::MessageTimer dialog_timer_;
    platform::Milliseconds last_step_ = platform::uptime();
    platform::Milliseconds last_activity_ = last_step_;
    platform::Milliseconds rested_{0}; ///< Of the time since the last step.
    std::optional<platform::Milliseconds> shortened_rest_;
    bool inactive_ = false;
    bool idle_ = false;
    bool stepping_ = false;
    bool ended_ = false;
};

} // namespace kivrel
