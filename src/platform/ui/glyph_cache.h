#pragma once

// For the layer's own source files only: no header that the layer offers may include this one.

#include <cstddef>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include <QByteArray>
#include <QGlyphRun>

#include "platform/ui/shaped_line.h"

namespace kivrel::platform {

/// Rasterises the glyphs of one font and its fallbacks, each once for every quarter of a pixel that it starts at.
class GlyphCache {
public:
    /// Appends the glyphs of `run` that have any ink, moved by `offset`.
    void place(const QGlyphRun& run, QPointF offset, std::vector<PlacedGlyph>& placed);

    std::size_t bytes() const { return bytes_; }

private:
    using Glyphs = std::unordered_map<quint32, std::shared_ptr<const Glyph>>;

    std::map<QByteArray, Glyphs> faces_; ///< By header table, which holds the checksum of the font file.
    std::size_t bytes_ = 0;
};

} // namespace kivrel::platform
