/*
 * Lists and reads cards through a descriptor that the constructor opens once. Names are resolved
 * against that descriptor rather than the path, so a job stays in the same folder even if the path
 * is renamed meanwhile. A failed opening is kept as an error, which `read` returns.
 */
#include "platform/phone/book/card_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>

#include "platform/phone/vcard/ascii.h"
#include "platform/system/failure.h"

namespace kivrel::platform {

bool is_card_name(std::string_view name) {
    // A name without a dot gets an empty ending, as `npos` is limited to the size; `a.b.VCF` gets
    // `.VCF`.
    const std::string_view ending = name.substr(std::min(name.rfind('.'), name.size()));
    return vcard::same_word(ending, ".vcf") || vcard::same_word(ending, ".vcard");
}

CardFolder::CardFolder(const std::filesystem::path& path)
    : descriptor_(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)),
      error_(descriptor_ ? std::error_code() : last_error()) {}

std::vector<std::string> CardFolder::card_names(Entries entries) const {
    std::vector<std::string> names;
    // `closedir` closes the descriptor it was given, so the listing gets one of its own, which
    // also starts at the first entry each time.
    DIR* listing = ::fdopendir(::openat(descriptor_.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!listing) return names;
    while (const dirent* entry = ::readdir(listing)) {
        // Some file systems do not tell the type, so an unknown entry is listed as a possible
        // link.
        const bool may_be_link = entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN;
        if ((entries == Entries::All || may_be_link) && is_card_name(entry->d_name)) names.emplace_back(entry->d_name);
    }
    ::closedir(listing);
    std::ranges::sort(names);
    return names;
}

std::error_code CardFolder::read(const std::string& name, std::string& bytes) const {
    if (error_) return error_;
    // Without O_NONBLOCK, opening a pipe would wait for a writer.
    const Descriptor file(::openat(descriptor_.get(), name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    struct stat facts {};
    if (!file || ::fstat(file.get(), &facts) != 0) return last_error();
    if (!S_ISREG(facts.st_mode)) return {S_ISDIR(facts.st_mode) ? EISDIR : ENOTSUP, std::generic_category()};
    // Checked before the buffer grows to the file's size.
    if (static_cast<std::size_t>(facts.st_size) > kMaxCardBytes) return std::make_error_code(std::errc::file_too_large);

    bytes.resize(static_cast<std::size_t>(facts.st_size));
    // An interrupted read is tried again. If a file of 100 bytes is cut to 60 meanwhile, the read
    // after byte 60 returns 0, the buffer shrinks to 60 and the loop ends.
    for (std::size_t filled = 0; filled < bytes.size();) {
        const ssize_t count = ::read(file.get(), bytes.data() + filled, bytes.size() - filled);
        if (count < 0 && errno != EINTR) return last_error();
        if (count == 0) bytes.resize(filled);
        if (count > 0) filled += static_cast<std::size_t>(count);
    }
    return {};
}

} // namespace kivrel::platform
