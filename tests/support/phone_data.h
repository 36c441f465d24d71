#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/phone/call_history.h"

namespace kivrel::test {

/// A row of the dialler's history.
struct SampleCall {
    std::string number; ///< Empty for a withheld one.
    platform::CallDirection direction = platform::CallDirection::Incoming;
    platform::CallTime start;
    /// From the answer to the end; none while the call goes on.
    std::optional<std::chrono::microseconds> duration = std::chrono::seconds(20);
};

/// Appends calls, oldest first, to a history as the dialler writes it. It is created when missing.
void append_calls(const std::filesystem::path& history, std::span<const SampleCall> calls);
void append_call(const std::filesystem::path& history, const SampleCall& call);

/// Runs statements on a database, which is created when missing. Throws when they fail.
void run_sql(const std::filesystem::path& database, const std::string& statements);

/// A vCard 3.0 around lines that end in "\r\n".
std::string vcard(std::string_view uid, std::string_view lines);

/// Writes `sample-000000.vcf` and so on: plausible people with a mobile, a work number and an e-mail address, the same
/// on every run. Returns their mobile numbers. A batch with another `first_index` adds to the folder.
std::vector<std::string> write_sample_contacts(const std::filesystem::path& folder, int count, int first_index = 0);

/// Appends a call every 97 minutes up to now. Most are to the first 200 of `known_numbers`, the others to strangers.
void write_sample_calls(const std::filesystem::path& history, int count, std::span<const std::string> known_numbers);

} // namespace kivrel::test
