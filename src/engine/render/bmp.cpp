/*
 * Reads and writes pictures of 16 bits per pixel, copying the header and the rows straight between
 * stream and memory. Both directions share the packed Header and the helpers for row sizes. Row 0
 * of a surface is the top one, whereas a BMP with a positive height begins with the bottom row, so
 * both directions turn the order round. The reader checks depth, size and length before it makes a
 * surface.
 */
#include "engine/render/bmp.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "utility/byte_stream.h"

namespace kivrel {
namespace {

static_assert(std::endian::native == std::endian::little, "headers and pixels are copied as they lie in the file");

constexpr std::uint16_t kBitsPerPixel = 16;
constexpr std::uint32_t kBitFieldsFollow = 3;
constexpr std::int32_t kPixelsPerMetre = 2834;

/// The file header and the info header.
struct [[gnu::packed]] Header {
    std::uint16_t signature = 0x4D42; // "BM"
    std::uint32_t file_size = 0;
    std::uint32_t reserved = 0;
    std::uint32_t data_offset = 0;
    std::uint32_t info_size = 40;
    std::int32_t width = 0;
    std::int32_t height = 0; ///< Negative when the top row comes first.
    std::uint16_t planes = 1;
    std::uint16_t bit_count = kBitsPerPixel;
    std::uint32_t compression = kBitFieldsFollow;
    std::uint32_t image_size = 0;
    std::int32_t horizontal_resolution = kPixelsPerMetre;
    std::int32_t vertical_resolution = kPixelsPerMetre;
    std::uint32_t colors_used = 0;
    std::uint32_t important_colors = 0;
};
static_assert(sizeof(Header) == 54);

// Follows the header in a written file, in the order red, green, blue, alpha. The zero says that
// there is no alpha.
constexpr std::array<std::uint32_t, 4> kChannelMasks = {kRedBits, kGreenBits, kBlueBits, 0};

std::size_t pixel_bytes(int width) {
    return static_cast<std::size_t>(width) * sizeof(Pixel);
}

/// Rows are padded to a multiple of four bytes.
std::size_t padding_bytes(int width) {
    // A pixel takes two bytes, so only an odd width needs padding, and then exactly one pixel's
    // worth: a row of 3 takes 6 + 2 bytes, a row of 4 takes 8 + 0.
    return pixel_bytes(width % 2);
}

std::optional<Point> picture_size(const Header& header) {
    // This value has no positive counterpart in 32 bits, so std::abs below would overflow.
    if (header.height == std::numeric_limits<std::int32_t>::min()) return std::nullopt;
    const Point size{header.width, std::abs(header.height)};
    return size.x > 0 && size.y > 0 && MemorySurface::is_valid_size(size) ? std::optional(size) : std::nullopt;
}

/// The last row may go without its padding.
bool holds_rows(const ByteReader& reader, Point size) {
    // For 3 x 2 pixels this is (6 + 2) * 2 - 2 = 14 bytes.
    const std::size_t bytes = (pixel_bytes(size.x) + padding_bytes(size.x)) * size.y - padding_bytes(size.x);
    return static_cast<std::size_t>(reader.remaining()) >= bytes;
}

bool write_all(ByteWriter& writer, const void* bytes, std::size_t count) {
    // Nothing to write counts as success, which is the case for the padding of an even width.
    return count == 0 || writer.write(bytes, count) == count;
}

} // namespace

std::optional<MemorySurface> read_bmp_565(ByteReader& reader) {
    // The offset in the header counts from here, so the picture need not begin at the start of the
    // stream.
    const std::int64_t start = reader.tell();
    Header header;
    if (reader.read(&header, sizeof header) != sizeof header || header.bit_count != kBitsPerPixel) return std::nullopt;
    const std::optional<Point> size = picture_size(header);
    // The order matters: holds_rows measures what remains after the seek, and a header that claims
    // too much is turned down before memory is taken for it.
    if (!size || !reader.seek(start + header.data_offset) || !holds_rows(reader, *size)) return std::nullopt;
    MemorySurface surface(*size);
    for (int i = 0; i < size->y; ++i) {
        // With a positive height of 2, the first row read goes to row 1 and the second to row 0.
        Pixel* row = surface.row(header.height < 0 ? i : size->y - 1 - i);
        if (reader.read(row, pixel_bytes(size->x)) != pixel_bytes(size->x)) return std::nullopt;
        Pixel padding = 0;
        // The result is ignored, since the padding of the last row may be missing.
        reader.read(&padding, padding_bytes(size->x));
    }
    return surface;
}

bool write_bmp_565(const MemorySurface& surface, ByteWriter& writer) {
    constexpr std::uint32_t kDataOffset = sizeof(Header) + sizeof kChannelMasks;
    constexpr Pixel kPadding = 0;
    const int width = surface.width();
    // Here the last row has its padding too: 3 x 2 pixels give 16 bytes, and a file of 54 + 16 +
    // 16 = 86.
    const auto image_size = static_cast<std::uint32_t>((pixel_bytes(width) + padding_bytes(width)) * surface.height());
    const Header header{.file_size = kDataOffset + image_size,
                        .data_offset = kDataOffset,
                        .width = width,
                        .height = surface.height(),
                        .image_size = image_size};

    bool written = write_all(writer, &header, sizeof header) && write_all(writer, &kChannelMasks, sizeof kChannelMasks);
    // Goes from the bottom row up, as the positive height in the header promises.
    for (int y = surface.height() - 1; written && y >= 0; --y) {
        written =
            write_all(writer, surface.row(y), pixel_bytes(width)) && write_all(writer, &kPadding, padding_bytes(width));
    }
    return written;
}

} // namespace kivrel
