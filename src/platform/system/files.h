#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/system/descriptor.h"

namespace kivrel::platform {

enum class OpenMode {
    Read,      ///< an existing file
    Create,    ///< a new file, or an emptied one
    Append,    ///< at its end; created when missing
    ReadWrite, ///< created when missing
};

/// A regular file named by its device path. While it is closed, every operation fails. A file has one writer at a
/// time: a second one stays closed, so a second start cannot empty the running copy's log.
class DeviceFile {
public:
    DeviceFile() = default;
    DeviceFile(std::u16string_view device_path, OpenMode mode);

    bool is_open() const { return static_cast<bool>(descriptor_); }
    std::size_t read(void* buffer, std::size_t count);
    std::size_t write(const void* buffer, std::size_t count);
    bool seek(std::int64_t position);
    std::int64_t tell() const;
    std::int64_t size() const;
    bool flush();

private:
    Descriptor descriptor_;
};

struct FileFacts {
    bool is_directory = false;
    std::int64_t size = 0;
    std::chrono::system_clock::time_point created;
    std::chrono::system_clock::time_point written;
};

std::optional<FileFacts> file_facts(std::u16string_view device_path);

struct FolderEntry {
    std::u16string name;
    bool is_directory = false;
};

/// The entries whose names match a pattern of `*` and `?` in any letter case, by name, without "." and "..".
std::vector<FolderEntry> list_folder(std::u16string_view device_path, std::u16string_view pattern);

/// Never overwrites: an existing target is an error.
std::error_code move_file(std::u16string_view from, std::u16string_view to);

/// Gives a file new contents so that a crash at any moment leaves the old ones or the new ones. The file is created
/// when missing; it keeps its permissions, and a symbolic link keeps pointing at it. A failure is reported.
///
/// Flushing takes long enough for another program to write the file meanwhile. `is_still_wanted` is asked after it, at
/// the last moment; when it declines, the file is left alone and the result is false.
bool replace_file(const std::filesystem::path& file, std::string_view bytes,
                  const std::function<bool()>& is_still_wanted = {});

/// The same, telling why the file was not replaced: `std::errc::operation_canceled` when it was no longer wanted.
std::error_code try_replace_file(const std::filesystem::path& file, std::string_view bytes,
                                 const std::function<bool()>& is_still_wanted = {});

} // namespace kivrel::platform
