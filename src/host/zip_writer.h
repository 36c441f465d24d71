#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "utility/byte_stream.h"

namespace kivrel {

/// Writes a zip archive, one deflated entry at a time. The archive is complete once the writer is destroyed.
class ZipWriter final : public ByteWriter {
public:
    /// Replaces any file at `path`, which may start with a macro.
    explicit ZipWriter(std::u16string_view path);

    /// False when the archive could not be created; every operation then fails.
    bool is_open() const { return archive_ != nullptr; }

    /// Finishes the current entry and begins the next, after an entry for each of its directories that has none yet.
    bool open_entry(std::u16string_view name);

    /// Adds to the current entry: all of the bytes, or none.
    std::size_t write(const void* buffer, std::size_t count) override;

private:
    struct Closer {
        void operator()(void* archive) const;
    };

    bool add_directories(std::u16string_view directory);
    bool begin_entry(std::u16string_view name);

    std::unique_ptr<void, Closer> archive_;
    std::set<std::u16string> directories_;
};

} // namespace kivrel
