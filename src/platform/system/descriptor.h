/*
 * Gives a file descriptor a single owner, which closes it when it goes; a move leaves -1 behind,
 * so nothing is closed twice.
 */
#pragma once

#include <unistd.h>

#include <utility>

namespace kivrel::platform {

/// Owns a file descriptor; a negative one is "none".
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    Descriptor(Descriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    // Taken by value: after the swap the parameter holds the old descriptor and closes it on
    // return.
    Descriptor& operator=(Descriptor other) noexcept {
        std::swap(descriptor_, other.descriptor_);
        return *this;
    }
    ~Descriptor() {
        if (*this) ::close(descriptor_);
    }

    int get() const { return descriptor_; }
    explicit operator bool() const { return descriptor_ >= 0; }

private:
    int descriptor_ = -1;
};

} // namespace kivrel::platform
