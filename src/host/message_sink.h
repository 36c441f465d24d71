#pragma once

#include "platform/ui/message_queue.h"

namespace kivrel {

/// Whoever wants the messages that are posted to the main window; the contact store gets its change notices this way.
class MessageSink {
public:
    virtual ~MessageSink() = default;

    /// Called once, on the thread that hands the sink to the host. Any thread may post to `window` from now on, for as
    /// long as the Application exists.
    virtual void attach_window(platform::MessagePort& window) = 0;

    /// A message that was posted to the main window, by anyone. UI thread, and not before the hand-over.
    virtual void on_window_message(const platform::Message& message) = 0;
};

} // namespace kivrel
