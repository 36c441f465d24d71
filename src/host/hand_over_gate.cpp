#include "host/hand_over_gate.h"

#include <utility>

namespace kivrel {

void HandOverGate::open() {
    open_ = true;
    while (!held_.empty()) {
        const std::function<void()> delivery = std::move(held_.front());
        held_.pop_front();
        delivery();
    }
}

void HandOverGate::tell_listener(ListenerEvent event) {
    if (listener_ != nullptr) pass_to_listener(std::move(event));
}

void HandOverGate::tell_sink(const platform::Message& message) {
    if (sink_ == nullptr) return;
    pass([this, message] {
        if (MessageSink* sink = sink_) sink->on_window_message(message);
    });
}

void HandOverGate::give_command(std::u16string text) {
    pass_to_listener([text = std::move(text)](ApplicationListener& listener) { listener.on_command(text); });
}

bool HandOverGate::allows_close() const {
    ApplicationListener* listener = listener_;
    return listener == nullptr || listener->on_close();
}

bool HandOverGate::listener_takes(const KeyEvent& event) const {
    ApplicationListener* listener = listener_;
    return open_ && listener != nullptr && listener->on_key_preview(event);
}

void HandOverGate::pass_to_listener(ListenerEvent event) {
    pass([this, event = std::move(event)] {
        if (ApplicationListener* listener = listener_) event(*listener);
    });
}

void HandOverGate::pass(std::function<void()> delivery) {
    // What a held delivery causes must not overtake the ones behind it.
    if (open_ && held_.empty()) {
        delivery();
    } else {
        held_.push_back(std::move(delivery));
    }
}

} // namespace kivrel
