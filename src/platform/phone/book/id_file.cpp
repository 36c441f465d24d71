/*
 * Converts id records to and from a file image of signature, checksum and raw records, and treats
 * an image that does not match its own header as holding none.
 */
#include "platform/phone/book/id_file.h"

#include <fstream>
#include <sstream>

#include "platform/phone/stable_hash.h"
#include "platform/system/failure.h"

namespace kivrel::platform {
namespace {

// The records are stored and hashed as raw bytes; padding would put undefined bytes into the file
// and its checksum.
static_assert(std::has_unique_object_representations_v<IdRecord>);

constexpr std::string_view kSignature = "QBIDS 1\n";
// 8 bytes of signature and 8 of checksum, so the records start at byte 16.
constexpr std::size_t kHeaderSize = kSignature.size() + sizeof(std::uint64_t);

std::string header_for(std::string_view body) {
    const std::uint64_t checksum = stable_hash(body);
    return std::string(kSignature).append(reinterpret_cast<const char*>(&checksum), sizeof checksum);
}

} // namespace

std::vector<IdRecord> read_id_file(const std::filesystem::path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) return {};
    std::ostringstream contents;
    contents << stream.rdbuf();
    const std::string bytes = std::move(contents).str();
    // `substr` throws when its start lies past the end, hence the `min`. A file shorter than the
    // header gets an empty body and then fails the header check.
    const std::string_view body = std::string_view(bytes).substr(std::min(kHeaderSize, bytes.size()));
    if (body.size() % sizeof(IdRecord) != 0 || !bytes.starts_with(header_for(body))) {
        report_failure("cannot read", file, "it is damaged; the ids are worked out anew");
        return {};
    }
    std::vector<IdRecord> records(body.size() / sizeof(IdRecord));
    body.copy(reinterpret_cast<char*>(records.data()), body.size());
    return records;
}

std::string id_file_bytes(std::span<const IdRecord> records) {
    const std::string_view body(reinterpret_cast<const char*>(records.data()), records.size_bytes());
    return header_for(body).append(body);
}

} // namespace kivrel::platform
