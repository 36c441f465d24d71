/*
 * Forwards each step of an object's cycle to the scheduler of the `AppHost` instance, which alone
 * changes `active_`.
 */
#include "host/active.h"

#include <atomic>

#include "host/app_host.h"
#include "utility/log.h"
#include "utility/numbers.h"

namespace kivrel {
namespace {

std::atomic<int> next_id = 1;

CActiveScheduler& scheduler() {
    return AppHost::instance()->get_scheduler();
}

} // namespace

CActive::CActive() : id_(next_id++) {}

CActive::~CActive() {
    // Cancelling here would be too late: the derived class, and its `DoCancel`, are already gone.
    if (active_) gluck(u"CActive::~CActive()", u"Active object " + format_int(id_) + u" is already active");
}

void CActive::set_active() {
    scheduler().set_active(*this);
}

void CActive::notify() {
    scheduler().notify(*this);
}

void CActive::cancel() {
    if (active_) scheduler().cancel(*this);
}

} // namespace kivrel
