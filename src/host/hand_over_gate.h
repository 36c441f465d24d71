#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <string>

#include "host/application_listener.h"
#include "host/message_sink.h"

namespace kivrel {

/// The only way to the application's listener and to the message sink. Both are registered while another thread is
/// still building them, so until the gate opens, what is meant for them waits here in arrival order.
class HandOverGate {
public:
    using ListenerEvent = std::function<void(ApplicationListener&)>;

    /// Any thread.
    void set_listener(ApplicationListener* listener) { listener_ = listener; }
    void set_sink(MessageSink* sink) { sink_ = sink; }

    void open();
    bool is_open() const { return open_; }

    /// What happens while there is nobody to hear it is dropped.
    void tell_listener(ListenerEvent event);
    void tell_sink(const platform::Message& message);

    /// A command line is held even before there is a listener.
    void give_command(std::u16string text);

    /// These need their answer now, so they are never held: a close request passes the gate, and a key does not.
    bool allows_close() const;
    bool listener_takes(const KeyEvent& event) const;

private:
    void pass_to_listener(ListenerEvent event);
    void pass(std::function<void()> delivery);

    std::atomic<ApplicationListener*> listener_ = nullptr;
    std::atomic<MessageSink*> sink_ = nullptr;
    std::deque<std::function<void()>> held_;
    bool open_ = false;
};

} // namespace kivrel
