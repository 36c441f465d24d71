#pragma once

#include <optional>

#include "engine/render/memory_surface.h"

namespace kivrel {

class ByteReader;
class ByteWriter;

/// Reads a BMP of 16 bits per pixel, taken as 565. Nothing for any other depth, for a picture without pixels, and
/// for a file that holds less than its header claims.
std::optional<MemorySurface> read_bmp_565(ByteReader& reader);

/// Writes a bottom-up BMP with 565 bit fields. Stops and returns false at the first short write.
bool write_bmp_565(const MemorySurface& surface, ByteWriter& writer);

} // namespace kivrel
