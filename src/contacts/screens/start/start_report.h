#pragma once

#include <string_view>

#include "host/application.h"
#include "platform/system/encoding.h"
#include "platform/system/failure.h"
#include "utility/log.h"
#include "utility/stopwatch.h"

namespace kivrel::contacts {

/// Logs that a step of the start has been reached, and when.
inline void log_mark(std::string_view mark) {
    get_log() << tick_count() << mark << "\n";
}

/// Tells the user, and whoever reads standard error, why the program cannot start. Either thread may call.
/// `button` is the text of the box's button in the language of `text`.
inline void report_failed_start(std::u16string_view text, std::u16string_view button) {
    platform::report(platform::to_utf8(text));
    Application::instance()->show_message(text, button);
}

} // namespace kivrel::contacts
