#pragma once

#include <concepts>
#include <string_view>
#include <utility>

#include "utility/numbers.h"

namespace kivrel {

/// A sink of text. Each insertion below is exactly one `write`.
class OutputStream {
public:
    virtual ~OutputStream() = default;

    virtual void write(std::u16string_view text) = 0;
    virtual void flush() = 0;
};

class NullOutputStream final : public OutputStream {
public:
    void write(std::u16string_view) override {}
    void flush() override {}
};

OutputStream& operator<<(OutputStream& stream, std::u16string_view text);
OutputStream& operator<<(OutputStream& stream, std::string_view text);
OutputStream& operator<<(OutputStream& stream, double value);
OutputStream& operator<<(OutputStream& stream, std::pair<int, int> pair);

OutputStream& operator<<(OutputStream& stream, std::integral auto value) {
    return stream << format_int(static_cast<std::int64_t>(value));
}

} // namespace kivrel
