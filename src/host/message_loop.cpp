#include "host/message_loop.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace kivrel {
namespace {

using platform::Milliseconds;
using platform::uptime;

constexpr Milliseconds kRest{10};
constexpr Milliseconds kGentleRest{4};
constexpr Milliseconds kDialogStepInterval{40};

// Once it is quiet, a rest lasts a twentieth of the time that it has been so.
constexpr Milliseconds kQuietAfter{1000};
constexpr int kQuietRestDivisor = 20;
constexpr Milliseconds kLongestRest{500};

// A stall must not make animations jump, so a step covers at most this much.
constexpr Milliseconds kLongestStep{100};
constexpr Milliseconds kShortestStep{1};

} // namespace

MessageLoop::MessageLoop(platform::MessageQueue& queue, FrameStep frame_step)
    : queue_(queue), frame_step_(std::move(frame_step)), dialog_timer_(queue, [this] { step(); }) {}

void MessageLoop::run() {
    while (!ended_) {
        turn();
        rest();
    }
}

void MessageLoop::turn() {
    if (!ended_ && queue_.dispatch_pending()) last_activity_ = uptime();
    step();
}

void MessageLoop::hurry() {
    shortened_rest_ = Milliseconds{0};
}

void MessageLoop::hurry_gently() {
    shortened_rest_ = shortened_rest_.value_or(kGentleRest);
}

void MessageLoop::set_dialog_up(bool up) {
    if (up) {
        dialog_timer_.start(kDialogStepInterval);
    } else {
        dialog_timer_.stop();
    }
}

void MessageLoop::step() {
    shortened_rest_.reset();
    if (ended_ || inactive_ || stepping_) return;

    const Milliseconds now = uptime();
    const Milliseconds longest = std::exchange(rested_, Milliseconds{0}) + kLongestStep;
    const Milliseconds elapsed = std::clamp(now - std::exchange(last_step_, now), kShortestStep, longest);
    stepping_ = true;
    if (frame_step_(std::chrono::duration<double>(elapsed).count())) last_activity_ = now;
    stepping_ = false;
}

void MessageLoop::rest() {
    const Milliseconds start = uptime();
    while (!ended_) {
        std::optional<Milliseconds> left = rest_length();
        if (left) *left -= uptime() - start;
        if (left && *left <= Milliseconds{0}) return;
        wait(left);
    }
}

void MessageLoop::wait(std::optional<Milliseconds> timeout) {
    const Milliseconds start = uptime();
    bool woken = false;
    const auto note_wake = [&] {
        woken = true;
        on_wake(start, !timeout);
    };
    const bool delivered = queue_.wait_and_dispatch(timeout, note_wake);
    if (!woken && timeout) rested_ += uptime() - start;
    if (delivered) wake_up(!timeout);
}

/// Before anything new can start, what is running gets the time of a long rest.
void MessageLoop::on_wake(Milliseconds wait_start, bool endless) {
    if (endless) return;
    rested_ += uptime() - wait_start;
    if (is_quiet()) step();
}

std::optional<Milliseconds> MessageLoop::rest_length() const {
    if (inactive_) return std::nullopt;
    if (shortened_rest_) return shortened_rest_;
    if (!is_quiet()) return kRest;
    if (idle_) return std::nullopt;
    return std::clamp((last_step_ - last_activity_) / kQuietRestDivisor, kRest, kLongestRest);
}

bool MessageLoop::is_quiet() const {
    return uptime() - last_activity_ >= kQuietAfter;
}

void MessageLoop::wake_up(bool endless) {
    // An animation that starts now must not be charged for the pause that came before it.
    if (endless) last_step_ = std::max(last_step_, uptime() - kRest);
    last_activity_ = uptime();
}

} // namespace kivrel
