#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

/// The layout of a compiled skin file. Numbers are little-endian, offsets count bytes from the start of the file, and
/// texts are UTF-16LE ended by a 0 unit.
namespace kivrel::skin_format {

static_assert(std::endian::native == std::endian::little, "the structures are copied as they lie in the file");

inline constexpr std::array kMagic{u'\u0421', u'\u043A', u'\u0438', u'\u043D'};
inline constexpr std::int32_t kNoEntry = -1;

struct SkinHeader {
    std::array<char16_t, kMagic.size()> magic = kMagic;
    std::array<std::uint8_t, 64> unused{};
    std::int32_t root = kNoEntry; ///< The first `NamedNodeEntry`.
    std::int32_t picture_count = 0;
    std::int32_t font_count = 0;
    std::int32_t names = 0; ///< The picture names, the font descriptions and the strings, back to back.
    std::int32_t string_count = 0;
};

/// The entries form a search tree by id. Each is followed by its node's record.
struct NamedNodeEntry {
    std::int32_t left = kNoEntry;
    std::int32_t right = kNoEntry;
    std::int32_t id = 0;
};

/// In the order in which they lie in a record, each ending where the next begins.
enum Table { kIntegers, kFonts, kPoints, kStrings, kPictures, kColors, kTableCount };

/// The start of an element's record. The i32 offsets of its children's records follow.
struct RecordHead {
    std::array<std::uint16_t, kTableCount + 1> table_bounds{}; ///< From the start of the record.
    std::uint16_t child_count = 0;
};

/// The start of every row of a table. The rows are sorted by their names.
struct Node {
    std::uint16_t name = 0;
};

/// A font row too: its value is the font's index.
struct IntegerNode : Node {
    std::uint16_t unused = 0;
    std::int32_t value = 0;
};

struct PointNode : Node {
    std::uint16_t unused = 0;
    std::int16_t x = 0;
    std::int16_t y = 0;
};

struct StringNode : Node {
    std::uint16_t index = 0;
};

struct PictureNode : Node {
    struct Corner {
        std::uint16_t x = 0;
        std::uint16_t y = 0;
    };

    Corner source_start;
    Corner inner_start;
    Corner inner_end;
    Corner source_end;
    std::uint8_t index = 0;
    std::uint8_t unused = 0;
};

struct ColorNode : Node {
    std::uint16_t unused = 0;
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t unused_alpha = 0;
};

static_assert(sizeof(SkinHeader) == 92 && sizeof(NamedNodeEntry) == 12 && sizeof(RecordHead) == 16);
static_assert(sizeof(IntegerNode) == 8 && sizeof(PointNode) == 8 && sizeof(StringNode) == 4);
static_assert(sizeof(PictureNode) == 20 && sizeof(ColorNode) == 8);

/// What a reader accepts. No real skin comes near these, and within them no file can exhaust the stack or the memory.
/// @{
inline constexpr std::size_t kMaxFileSize = std::size_t{8} << 20;
inline constexpr std::size_t kMaxTextLength = 4096;
inline constexpr std::size_t kMaxPictures = 256;
inline constexpr std::size_t kMaxFonts = 256;
inline constexpr std::size_t kMaxDepth = 64;
inline constexpr std::size_t kMaxElementsInNode = 10'000;
/// @}

} // namespace kivrel::skin_format
