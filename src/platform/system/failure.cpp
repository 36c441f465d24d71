#include "platform/system/failure.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace kivrel::platform {

void report_failure(std::string_view what, const std::filesystem::path& file, std::string_view why) {
    report(std::string(what).append(" ").append(file.native()).append(": ").append(why));
}

void report_failure(std::string_view what, const std::filesystem::path& file, std::error_code why) {
    report_failure(what, file, why.message());
}

void report(std::string_view text) {
    // File names and contacts are outside input: they get to steer neither the terminal nor the line count.
    const auto is_control = [](unsigned char byte) { return byte < ' '; };
    std::string line = std::string("quillbook: ").append(text);
    std::ranges::replace_if(line, is_control, ' ');
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}

void fail(std::string_view text) {
    report(text);
    std::_Exit(EXIT_FAILURE);
}

std::error_code last_error() {
    return {errno, std::generic_category()};
}

} // namespace kivrel::platform
