#pragma once

#include <array>
#include <csignal>
#include <functional>

#include "platform/ui/wakeup.h"

namespace kivrel::platform {

/// While one lives, SIGINT and SIGTERM do not end the process but call the handler on the UI thread.
class CloseSignals {
public:
    explicit CloseSignals(std::function<void()> handler);
    ~CloseSignals();

    CloseSignals(const CloseSignals&) = delete;
    CloseSignals& operator=(const CloseSignals&) = delete;

private:
    static constexpr std::array kSignals{SIGINT, SIGTERM};

    Wakeup wakeup_;
    std::array<struct sigaction, kSignals.size()> former_actions_{};
};

} // namespace kivrel::platform
