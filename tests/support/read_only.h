#pragma once

#include <filesystem>

namespace kivrel::test {

/// Makes a file or folder read-only to this thread, and to the threads and processes that it starts, while it lives:
/// by its mode, or for root, whom modes do not stop, by mounting it read-only over itself. Make it before the program
/// starts, so that the program's threads see it too.
class ReadOnly {
public:
    explicit ReadOnly(std::filesystem::path path);
    ~ReadOnly();
    ReadOnly(const ReadOnly&) = delete;
    ReadOnly& operator=(const ReadOnly&) = delete;

    /// False where root may not mount: the test cannot make its case then.
    bool holds() const { return holds_; }

private:
    std::filesystem::path path_;
    std::filesystem::perms former_;
    bool is_mounted_ = false;
    bool holds_ = false;
};

} // namespace kivrel::test
