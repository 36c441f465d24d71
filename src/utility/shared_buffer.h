#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

namespace kivrel {

/// Bytes that copies share until one of them writes. Copies may live on different threads.
class SharedBuffer {
public:
    explicit SharedBuffer(std::size_t size = 0) : bytes_(std::make_shared<Bytes>(size)) {}
    explicit SharedBuffer(std::span<const std::byte> bytes)
        : bytes_(std::make_shared<Bytes>(bytes.begin(), bytes.end())) {}

    const std::byte* data() const { return bytes_->data(); }
    std::size_t size() const { return bytes_->size(); }

    /// What is written through this pointer reaches no copy made before.
    std::byte* writable_data() {
        if (bytes_.use_count() > 1) bytes_ = std::make_shared<Bytes>(*bytes_);
        return bytes_->data();
    }

private:
    using Bytes = std::vector<std::byte>;

    std::shared_ptr<Bytes> bytes_;
};

} // namespace kivrel
