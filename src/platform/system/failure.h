#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace kivrel::platform {

/// Says on standard error, in one line, what failed, on which file, and why: `quillbook: cannot save /a/b: Disk full`.
void report_failure(std::string_view what, const std::filesystem::path& file, std::string_view why);
void report_failure(std::string_view what, const std::filesystem::path& file, std::error_code why);

/// Writes `quillbook: ` and the text as one line on standard error.
void report(std::string_view text);

/// Reports the text and ends the process with exit code 1, running no destructor.
[[noreturn]] void fail(std::string_view text);

/// `errno`, as an error code.
std::error_code last_error();

} // namespace kivrel::platform
