#pragma once

#include <functional>
#include <memory>

#include "platform/system/descriptor.h"

class QSocketNotifier;

namespace kivrel::platform {

/// A flag that gets the UI thread's attention: for as long as it is raised, every dispatch calls the handler.
class Wakeup {
public:
    explicit Wakeup(std::function<void()> handler);
    ~Wakeup();

    /// Safe from any thread, and from a signal handler.
    void raise() const;
    void clear() const;

private:
    Descriptor counter_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace kivrel::platform
