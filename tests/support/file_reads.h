#pragma once

#include <filesystem>

#include "platform/system/descriptor.h"

namespace kivrel::test {

/// Tells when a file has been read: opened only to read, and closed again, by any thread or process.
class FileReads {
public:
    /// Counts the readings from now on, of the file that the path names now, wherever it is renamed to.
    explicit FileReads(const std::filesystem::path& file);

    /// Waits until the file has been read since the watch began or since the last wait, and takes all the readings
    /// that there have been. False when none comes.
    bool wait() const;

private:
    platform::Descriptor inotify_;
};

} // namespace kivrel::test
