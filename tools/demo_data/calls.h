#pragma once

#include <filesystem>
#include <span>

#include "demo_data/people.h"

namespace kivrel::demo {

/// Writes a dialler's database with some days of calls to and from `friends` and a few strangers. Throws on failure.
void write_call_history(const std::filesystem::path& file, std::span<const Person> friends);

} // namespace kivrel::demo
