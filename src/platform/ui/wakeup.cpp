/*
 * Keeps a kernel event counter that a Qt socket notifier watches. Raising makes the descriptor
 * readable, so dispatches call the handler until clearing reads the count back to zero.
 */
#include "platform/ui/wakeup.h"

#include <sys/eventfd.h>

#include <utility>

#include <QSocketNotifier>

#include "platform/system/failure.h"

namespace kivrel::platform {

Wakeup::Wakeup(std::function<void()> handler) : counter_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    if (!counter_) fail("cannot make a message queue: " + last_error().message());
    notifier_ = std::make_unique<QSocketNotifier>(counter_.get(), QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, std::move(handler));
}

Wakeup::~Wakeup() = default;

void Wakeup::raise() const {
    eventfd_write(counter_.get(), 1);
}

void Wakeup::clear() const {
    eventfd_t count = 0;
    // One read takes the whole count, so a single clear answers several raises. At zero it returns
    // at once, because the descriptor is non-blocking.
    eventfd_read(counter_.get(), &count);
}

} // namespace kivrel::platform
