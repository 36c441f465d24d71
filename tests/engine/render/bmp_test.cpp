/*
 * Checks the writer and reader of 16-bit bitmaps against one small picture whose file is spelt out
 * byte by byte. The other inputs are made from that file by cutting it, changing a header field or
 * scattering random bytes. A file that cannot be used must give no picture at all.
 */
#include "engine/render/bmp.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <random>

#include "support/memory_stream.h"
#include "support/surfaces.h"

namespace kivrel {
namespace {

using namespace std::string_literals;
using test::PixelRows;

const PixelRows kPicture = {"abc", "def"};
// The headers and colour masks take 14 + 40 + 16 = 70 bytes (0x46), where the pixels begin. A row
// is 3 pixels of 2 bytes, padded from 6 to 8, and the bottom row comes first, which makes 86 bytes
// (0x56). The s suffix keeps the zeros inside the string.
const std::string kFile =
    "BM\x56\0\0\0\0\0\0\0\x46\0\0\0"
    "\x28\0\0\0\3\0\0\0\2\0\0\0\1\0\x10\0\3\0\0\0\x10\0\0\0\x12\x0B\0\0\x12\x0B\0\0\0\0\0\0\0\0\0\0"
    "\0\xF8\0\0\xE0\x07\0\0\x1F\0\0\0\0\0\0\0"
    "d\0e\0f\0\0\0"
    "a\0b\0c\0\0\0"s;

// Byte offsets into kFile. file_with() writes four bytes there, which for BitCount also covers the
// two bytes after that field.
enum Field { DataOffset = 10, Width = 18, Height = 22, BitCount = 28 };

std::string file_with(Field field, std::int32_t value) {
    std::string bytes = kFile;
    std::memcpy(&bytes[field], &value, sizeof value);
    return bytes;
}

std::optional<PixelRows> read(std::string_view bytes) {
    test::MemoryReader reader(bytes);
    const auto surface = read_bmp_565(reader);
    return surface ? std::optional(test::rows_of(*surface)) : std::nullopt;
}

TEST(Bmp, IsWrittenByteForByte) {
    EXPECT_EQ(test::bmp_of(test::surface_of(kPicture)), kFile);
}

TEST(Bmp, AShortWriteAnywhereIsAFailure) {
    for (std::size_t capacity = 0; capacity <= kFile.size(); ++capacity) {
        test::MemoryWriter writer;
        writer.capacity = capacity;
        EXPECT_EQ(write_bmp_565(test::surface_of(kPicture), writer), capacity == kFile.size()) << capacity;
    }
    // A picture without pixels still has headers to write, so no room at all is a failure here
    // too.
    test::MemoryWriter full;
    full.capacity = 0;
    EXPECT_FALSE(write_bmp_565(MemorySurface({0, 0}), full));
}

TEST(Bmp, IsReadBottomUpOrTopDownFromItsDataOffset) {
    EXPECT_EQ(read(kFile), kPicture);
    EXPECT_EQ(read(file_with(Height, -2)), (PixelRows{"def", "abc"}));
    // Three bytes are pushed in at 70, so the pixels begin at 73, as the header now says.
    EXPECT_EQ(read(file_with(DataOffset, 73).insert(70, "gap")), kPicture);
}

TEST(Bmp, WithAPixelMissingOrAnUnusableHeaderGivesNoPicture) {
    // The last two bytes only pad the top row, so the longest cut tried, 83 bytes, lacks just one
    // byte of the last pixel.
    for (std::size_t length = 0; length < kFile.size() - 2; ++length) {
        EXPECT_EQ(read(kFile.substr(0, length)), std::nullopt) << length;
    }
    using Limits = std::numeric_limits<std::int32_t>;
    const std::pair<Field, std::int32_t> cases[] = {
        {BitCount, 24},          {Width, 0},       {Width, -3}, {Width, Limits::max()}, {Height, 0}, {Height, 900'000},
        {Height, Limits::min()}, {DataOffset, -1},
    };
    for (const auto& [field, value] : cases) {
        EXPECT_EQ(read(file_with(field, value)), std::nullopt) << field << " = " << value;
    }
}

TEST(Bmp, AMutatedFileNeverGivesMorePixelsThanItHolds) {
    std::mt19937 random(565);
    int accepted = 0;
    for (int round = 0; round < 20'000; ++round) {
        std::string bytes = kFile;
        for (auto changes = 1 + random() % 4; changes > 0; --changes) {
            // Half of the changes are small values from -1 to 2, which look more like header
            // fields than random bytes do. The length then ends up between 78 and 109 bytes.
            bytes[random() % bytes.size()] = static_cast<char>(random() % 2 == 0 ? random() : random() % 4 - 1);
        }
        bytes.resize(bytes.size() - 8 + random() % 32);
        if (const auto rows = read(bytes)) {
            ASSERT_LE(rows->size() * rows->front().size() * sizeof(Pixel), bytes.size()) << round;
            ++accepted;
        }
    }
    // Without enough accepted files the check in the loop would prove nothing.
    EXPECT_GT(accepted, 1000);
}

} // namespace
} // namespace kivrel
