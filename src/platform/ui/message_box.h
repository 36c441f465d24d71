#pragma once

#include <deque>
#include <future>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "platform/ui/message_queue.h"

namespace kivrel::platform {

/// Shows a text with an OK button over the main window, for whichever thread asks. Made on the UI thread.
/// The button reads what the caller gives, so that it speaks the caller's language.
class MessageBox {
public:
    explicit MessageBox(MessageQueue& queue);

    /// Returns when the box has been dismissed. For another thread, the UI thread shows it with its next dispatch.
    void show(std::u16string_view caption, std::u16string_view text, std::u16string_view button);

    /// The UI thread will dispatch no more: other threads, waiting now or asking later, return without their box.
    void turn_threads_away();

private:
    struct Request {
        std::u16string caption;
        std::u16string text;
        std::u16string button;
        std::promise<void> over; ///< Never kept: the asker wakes when the request is destroyed.
    };

    void serve_oldest_request();

    const std::thread::id ui_thread_ = std::this_thread::get_id();
    std::mutex mutex_;
    std::deque<Request> requests_;
    bool serving_ = true;
    MessagePort port_;
};

} // namespace kivrel::platform
