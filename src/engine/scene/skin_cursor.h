#pragma once

#include <climits>

#include "engine/scene/skin_file.h"
#include "engine/scene/skin_format.h"

namespace kivrel {

/// Reads the numbers and texts of a skin file in turn. Throws `BadSkinFile` rather than leave the file.
class SkinCursor {
public:
    SkinCursor(std::span<const std::uint8_t> bytes, std::size_t offset) : bytes_(bytes), offset_(offset) {}

    std::size_t offset() const { return offset_; }
    void skip(std::size_t count) { offset_ += count; }

    std::uint8_t u8() {
        if (offset_ >= bytes_.size()) throw BadSkinFile("an offset or a text runs past the end of the file");
        return bytes_[offset_++];
    }

    std::uint16_t u16() {
        const unsigned low = u8();
        return static_cast<std::uint16_t>(low | unsigned{u8()} << CHAR_BIT);
    }

    std::int16_t i16() { return static_cast<std::int16_t>(u16()); }

    std::int32_t i32() {
        const std::uint32_t low = u16();
        return static_cast<std::int32_t>(low | std::uint32_t{u16()} << 2 * CHAR_BIT);
    }

    /// An i32 that is an offset, a count or an index.
    std::size_t size() { return to_size(i32()); }

    static std::size_t to_size(std::int32_t value) {
        if (value < 0) throw BadSkinFile("an offset, a count or an index is negative");
        return static_cast<std::size_t>(value);
    }

    std::u16string text() {
        std::u16string text;
        for (char16_t unit = u16(); unit != 0; unit = u16()) {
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
