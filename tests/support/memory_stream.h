/*
 * Byte streams held in memory, for code that reads or writes through the stream interfaces.
 * Running out shows as a short count, not as an exception.
 */
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "utility/byte_stream.h"

namespace kivrel::test {

/// Reads bytes that outlive it.
class MemoryReader final : public ByteReader {
public:
    explicit MemoryReader(std::string_view bytes) : bytes_(bytes) {}

    std::size_t read(void* buffer, std::size_t count) override {
        // seek() accepts positions past the end, where string_view::copy would throw, so such a
        // read is turned into zero bytes here.
        const std::size_t copied = remaining() > 0 ? bytes_.copy(static_cast<char*>(buffer), count, position_) : 0;
        position_ += static_cast<std::int64_t>(copied);
        return copied;
    }

    bool seek(std::int64_t position) override {
        position_ = position >= 0 ? position : position_;
        return position >= 0;
    }

    std::int64_t tell() const override { return position_; }
    std::int64_t size() const override { return std::ssize(bytes_); }

private:
    std::string_view bytes_;
    std::int64_t position_ = 0;
};

/// Collects bytes until it holds `capacity` of them, like a disk that fills up.
struct MemoryWriter final : ByteWriter {
    std::size_t write(const void* buffer, std::size_t count) override {
        // With a capacity of 10 and 8 bytes held, writing 5 stores 2 and returns 2. The capacity
        // must not be set below what is already held, or the unsigned subtraction wraps around.
        count = std::min(count, capacity - bytes.size());
        bytes.append(static_cast<const char*>(buffer), count);
        return count;
    }

    std::string bytes;
    std::size_t capacity = std::string::npos;
};

} // namespace kivrel::test
