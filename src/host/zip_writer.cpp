/*
 * Builds a zip archive through minizip, keeping one entry open at a time. Opening an entry closes
 * the one before it and first adds the directories on its path, which a set remembers so that none
 * is added twice. Writes then go to whichever entry is open.
 */
#include "host/zip_writer.h"

#include <minizip/zip.h>

#include <limits>

#include "platform/system/device_path.h"
#include "utility/paths.h"
#include "utility/text.h"

namespace kivrel {
namespace {

constexpr const char* kComment = "no comment";
constexpr uLong kInternalAttributes = 2;

zipFile create_archive(std::u16string_view path) {
    const auto file = platform::place_on_host(expand_path(path));
    return file ? zipOpen64(file->c_str(), APPEND_STATUS_CREATE) : nullptr;
}

} // namespace

void ZipWriter::Closer::operator()(void* archive) const {
    zipClose(archive, kComment);
}

ZipWriter::ZipWriter(std::u16string_view path) : archive_(create_archive(path)) {}

bool ZipWriter::open_entry(std::u16string_view name) {
    // Before the first entry there is nothing to close, and minizip then reports an error, so the
    // result is not a condition here.
    zipCloseFileInZip(archive_.get());
    return add_directories(directory_part(name)) && begin_entry(name);
}

std::size_t ZipWriter::write(const void* buffer, std::size_t count) {
    // Minizip takes an unsigned length; a larger count is refused rather than cut down to its low
    // bits.
    const bool written = count <= std::numeric_limits<unsigned>::max() &&
                         zipWriteInFileInZip(archive_.get(), buffer, static_cast<unsigned>(count)) == ZIP_OK;
    return written ? count : 0;
}

bool ZipWriter::add_directories(std::u16string_view directory) {
    // The empty directory ends the recursion, and a failed insertion means that this directory was
    // seen before.
    if (directory.empty() || !directories_.insert(to_forward_slashes(directory)).second) return true;
    // Parents come first. Without its last character, the separator, `a/b/` yields `a/`, so `a/`
    // is written before `a/b/`.
    return add_directories(directory_part(directory.substr(0, directory.size() - 1))) && begin_entry(directory) &&
           zipCloseFileInZip(archive_.get()) == ZIP_OK;
}

bool ZipWriter::begin_entry(std::u16string_view name) {
    const std::optional<std::string> narrow_name = to_ansi(to_forward_slashes(name));
    zip_fileinfo info{};
    info.internal_fa = kInternalAttributes;
    return narrow_name && zipOpenNewFileInZip(archive_.get(), narrow_name->c_str(), &info, nullptr, 0, nullptr, 0,
                                              kComment, Z_DEFLATED, Z_DEFAULT_COMPRESSION) == ZIP_OK;
}

} // namespace kivrel
