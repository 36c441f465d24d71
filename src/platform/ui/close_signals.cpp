/*
 * Turns signals into a call of an ordinary handler: `on_signal` only raises the `Wakeup` that
 * `CloseSignals` has published, and the wakeup's callback runs the handler.
 */
#include "platform/ui/close_signals.h"

#include <atomic>
#include <cerrno>
#include <utility>

namespace kivrel::platform {
namespace {

std::atomic<const Wakeup*> signalled_wakeup = nullptr;

void on_signal(int /*number*/) {
    const int interrupted_error = errno;
    if (const Wakeup* wakeup = signalled_wakeup) wakeup->raise();
    errno = interrupted_error;
}

} // namespace

CloseSignals::CloseSignals(std::function<void()> handler)
    : wakeup_([this, handler = std::move(handler)] {
          // Cleared first, so that a signal arriving while the handler runs is not wiped out with
          // the old one.
          wakeup_.clear();
          handler();
      }) {
    // Published before the actions are set, so the first signal already finds it.
    signalled_wakeup = &wakeup_;
    struct sigaction action {};
    action.sa_handler = on_signal;
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &action, &former_actions_[i]);
}

CloseSignals::~CloseSignals() {
    for (std::size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &former_actions_[i], nullptr);
    signalled_wakeup = nullptr;
}

} // namespace kivrel::platform
