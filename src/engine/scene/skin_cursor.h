#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

#include "engine/scene/skin_format.h"

namespace kivrel {

/// Says which rule of the format (skin_format.h) a file breaks.
class BadSkinFile : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads the structures and texts of a skin file in turn. Throws `BadSkinFile` rather than leave the file.
class SkinCursor {
public:
    SkinCursor(std::span<const std::uint8_t> bytes, std::size_t offset) : bytes_(bytes), offset_(offset) {}

    std::size_t offset() const { return offset_; }

    template <class T>
    T read() {
        std::array<std::uint8_t, sizeof(T)> raw{};
        if (offset_ + raw.size() > bytes_.size())
            throw BadSkinFile("an offset or a text runs past the end of the file");
        std::ranges::copy(bytes_.subspan(offset_, raw.size()), raw.begin());
        offset_ += raw.size();
        return std::bit_cast<T>(raw);
    }

    std::u16string read_text() {
        std::u16string text;
        while (const auto unit = read<char16_t>()) {
            if (text.size() == skin_format::kMaxTextLength) throw BadSkinFile("a text is too long");
            text += unit;
        }
        return text;
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t offset_;
};

} // namespace kivrel
