#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "platform/phone/book/identity.h"

namespace kivrel::platform {

/// An id that was given out, and to whom.
struct IdRecord {
    Identity identity;
    std::int64_t id = 0;
};

/// None when the file is missing, or damaged, which is reported.
std::vector<IdRecord> read_id_file(const std::filesystem::path& file);

/// A signature, a checksum and the records as they are in memory.
std::string id_file_bytes(std::span<const IdRecord> records);

} // namespace kivrel::platform
