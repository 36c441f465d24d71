#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/system/files.h"
#include "utility/date_time.h"

namespace kivrel {

/// Facts about a path, taken once. A name with wildcards gives those of its first match; nothing found gives zeros.
class FileInfo {
public:
    explicit FileInfo(std::u16string_view path);

    bool exists() const { return facts_.has_value(); }
    bool is_directory() const { return facts_ && facts_->is_directory; }
    std::int64_t size() const { return facts_ ? facts_->size : 0; }
    DateTime creation_time() const;
    DateTime last_write_time() const;
    std::error_code last_error() const { return last_error_; }

    /// Renames the file, never over another one. The path and the facts held here stay as they were.
    bool move_to(std::u16string_view target);

private:
    std::u16string path_;
    std::optional<platform::FileFacts> facts_;
    std::error_code last_error_;
};

} // namespace kivrel
