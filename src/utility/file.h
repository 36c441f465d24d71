#pragma once

#include <string_view>

#include "platform/system/files.h"
#include "utility/byte_stream.h"

namespace kivrel {

/// A file named by a path that may start with a macro. One that could not be opened stays closed and does nothing.
class File final : public ByteReader, public ByteWriter {
public:
    using Mode = platform::OpenMode;

    File(std::u16string_view path, Mode mode);

    bool is_open() const { return file_.is_open(); }
    std::size_t read(void* buffer, std::size_t count) override { return file_.read(buffer, count); }
    std::size_t write(const void* buffer, std::size_t count) override { return file_.write(buffer, count); }
    bool seek(std::int64_t position) override { return file_.seek(position); }
    std::int64_t tell() const override { return file_.tell(); }
    std::int64_t size() const override { return file_.size(); }
    bool flush() { return file_.flush(); }
    void close() { file_ = {}; }

private:
    platform::DeviceFile file_;
};

} // namespace kivrel
