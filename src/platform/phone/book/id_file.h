#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "platform/phone/book/identity.h"

namespace kivrel::platform {

/// An id that was given out, and to whom.
struct IdRecord {
    /// A gone one was left over when the cards last claimed their ids.
    enum class Presence : std::uint32_t { Recent, Gone };

    Identity identity;
    ItemId id = 0;
    Presence presence = Presence::Recent;
};

/// None when the file is missing, or damaged, which is reported.
std::vector<IdRecord> read_id_file(const std::filesystem::path& file);

/// A signature, a checksum and the records as they are in memory.
std::string id_file_bytes(std::span<const IdRecord> records);

} // namespace kivrel::platform
