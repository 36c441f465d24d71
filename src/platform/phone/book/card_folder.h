#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/system/descriptor.h"

namespace kivrel::platform {

inline constexpr std::size_t kMaxCardBytes = std::size_t{32} << 20;

/// Whether a file's name ends in `.vcf` or `.vcard`, in any letter case.
bool is_card_name(std::string_view name);

/// The folder of cards as it is at one moment: open it anew for each job, since it may be replaced at any time.
class CardFolder {
public:
    enum class Entries { All, Links };

    /// A missing folder has no cards.
    explicit CardFolder(const std::filesystem::path& path);

    /// In ascending order.
    std::vector<std::string> card_names(Entries entries = Entries::All) const;

    /// Reads a whole file into a buffer that can be used again. Several threads may do so at once.
    std::error_code read(const std::string& name, std::string& bytes) const;

    /// Why the folder could not be opened, if it could not.
    std::error_code error() const { return error_; }

private:
    Descriptor descriptor_;
    std::error_code error_;
};

} // namespace kivrel::platform
