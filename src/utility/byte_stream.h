#pragma once

#include <cstddef>
#include <cstdint>

namespace kivrel {

/// A source of bytes. Failure shows as 0 or false.
class ByteReader {
public:
    virtual ~ByteReader() = default;

    /// Returns the number of bytes read.
    virtual std::size_t read(void* buffer, std::size_t count) = 0;
    virtual bool seek(std::int64_t position) = 0;
    virtual std::int64_t tell() const = 0;
    virtual std::int64_t size() const = 0;

    /// Moves by `distance`, which may be negative, and returns the distance moved.
    std::int64_t skip(std::int64_t distance) { return seek(tell() + distance) ? distance : 0; }

    std::int64_t remaining() const { return size() > tell() ? size() - tell() : 0; }
};

/// A sink of bytes.
class ByteWriter {
public:
    virtual ~ByteWriter() = default;

    /// Returns the number of bytes written.
    virtual std::size_t write(const void* buffer, std::size_t count) = 0;
};

} // namespace kivrel
