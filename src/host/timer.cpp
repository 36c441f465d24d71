/*
 * Routes starting and cancelling a timer to the scheduler of the one application host.
 */
#include "host/timer.h"

#include "host/app_host.h"

namespace kivrel {

void Timer::start(double seconds) {
    AppHost::instance()->get_scheduler().start_timer(active_, seconds);
}

void CActiveTimer::DoCancel() {
    AppHost::instance()->get_scheduler().expire_timer(*this);
}

} // namespace kivrel
