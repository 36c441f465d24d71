#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

/// The layout of a compiled skin file. Numbers are little-endian, offsets count bytes from the start of the file, and
/// texts are UTF-16LE ended by a 0 unit.
///
///     header   magic, 64 unused bytes, then i32: root entry, pictures, fonts, names section, strings
///     names    the picture names, the font descriptions and the strings, back to back
///     entry    i32: left entry, right entry, id text; then a record. The entries form a search tree by id.
///     record   seven u16 table bounds from its own start, u16 child count, an i32 record offset for each child
///     tables   integers, fonts, points, strings, pictures, colours; each row starts with the u16 offset of its name,
///              and the rows of a table are sorted by it
namespace kivrel::skin_format {

inline constexpr std::u16string_view kMagic = u"\u0421\u043A\u0438\u043D";
inline constexpr std::size_t kHeaderFieldsOffset = 72;
inline constexpr std::size_t kHeaderSize = 92;
inline constexpr std::int32_t kNoEntry = -1;
inline constexpr std::size_t kEntrySize = 12;
inline constexpr std::size_t kRecordHeadSize = 16;
inline constexpr std::size_t kTableCount = 6;

inline constexpr std::size_t kNameSize = 2;
inline constexpr std::size_t kPaddingSize = 2; ///< After the name of an integer, font, point or colour.
inline constexpr std::size_t kIntegerSize = 8; ///< A font row too: its integer is the font's index.
inline constexpr std::size_t kPointSize = 8;
inline constexpr std::size_t kStringSize = 4;
inline constexpr std::size_t kPictureSize = 20;
inline constexpr std::size_t kColorSize = 8;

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
