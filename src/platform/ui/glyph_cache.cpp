/*
 * Turns shaped glyph runs into placed bitmaps and keeps the bitmaps for reuse. For each glyph,
 * place() rounds the pen to a quarter of a pixel, looks the glyph up by face, index and that
 * fraction, and rasterises it on a miss. Rasterising paints on a transparent image, crops it to
 * the ink and splits it into a coverage plane and, for coloured glyphs, a colour plane. Placed
 * glyphs share ownership of the cached ones.
 */
#include "platform/ui/glyph_cache.h"

#include <algorithm>
#include <cmath>

#include <QImage>
#include <QPainter>
#include <QRawFont>

namespace kivrel::platform {
namespace {

constexpr int kPhaseBits = 2;
constexpr int kPhases = 1 << kPhaseBits;

/// Hinting and anti-aliasing reach this far past a glyph's outline.
constexpr int kMargin = 2;

QImage paint(const QRawFont& face, quint32 index, QPointF pen, QSize size) {
    QGlyphRun run;
    run.setRawFont(face);
    run.setRawData(&index, &pen, 1);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    painter.drawGlyphRun({}, run);
    return image;
}

template <class Test>
QRect bounds_of(const QImage& image, Test test) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (test(row[x])) bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// Goes line by line because QImage pads its lines to whole multiples of four bytes, and the plane
// must have no gaps.
template <class Value>
std::vector<Value> plane_of(const QImage& image) {
    std::vector<Value> plane;
    plane.reserve(static_cast<std::size_t>(image.width()) * image.height());
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const Value*>(image.constScanLine(y));
        plane.insert(plane.end(), row, row + image.width());
    }
    return plane;
}

Glyph rasterise(const QRawFont& face, quint32 index, int phase) {
    const QRect box = face.boundingRect(index).toAlignedRect().adjusted(-kMargin, -kMargin, kMargin, kMargin);
    // Moves the box's corner to the image's origin; phase 3 then adds 0.75 of a pixel to the
    // right.
    const QPointF pen = QPointF(static_cast<double>(phase) / kPhases, 0) - box.topLeft();
    const QImage painted = paint(face, index, pen, box.size());

    QRect ink = bounds_of(painted, [](QRgb pixel) { return qAlpha(pixel) != 0; });
    // A space ends here. Its empty glyph is cached like the others, so it is painted only once,
    // and place() skips it.
    if (ink.isEmpty()) return {};
    // Grows to the right only. Where that passes the edge of `painted`, copy() fills in
    // transparent pixels.
    ink.setWidth(Glyph::padded(ink.width()));
    const QImage image = painted.copy(ink);

    Glyph glyph{box.left() + ink.left(), box.top() + ink.top(), ink.width(), ink.height()};
    glyph.coverage = plane_of<std::uint8_t>(image.convertToFormat(QImage::Format_Alpha8));
    // The pen is black, so any colour comes from the glyph itself, as in an emoji.
    if (!bounds_of(image, [](QRgb pixel) { return (pixel & RGB_MASK) != 0; }).isEmpty()) {
        glyph.colors =
            plane_of<std::uint16_t>(image.convertToFormat(QImage::Format_ARGB32).convertToFormat(QImage::Format_RGB16));
    }
    return glyph;
}

} // namespace

void GlyphCache::place(const QGlyphRun& run, QPointF offset, std::vector<PlacedGlyph>& placed) {
    const QRawFont face = run.rawFont();
    // Not by name: asking for it crashes on the face of empty boxes that Qt gives to a script without a font.
    Glyphs& glyphs = faces_[face.fontTable("head")];
    const QList<quint32> indexes = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    for (qsizetype i = 0; i < indexes.size(); ++i) {
        const QPointF pen = positions[i] + offset;
        // A pen at 10.3 gives 41, which is pixel 10 and phase 1. One at -0.25 gives -1, which is
        // pixel -1 and phase 3: mask and shift both round down.
        const int x_in_phases = qRound(pen.x() * kPhases);
        const int phase = x_in_phases & (kPhases - 1);
        std::shared_ptr<const Glyph>& glyph = glyphs[indexes[i] << kPhaseBits | phase];
        if (!glyph) {
            glyph = std::make_shared<const Glyph>(rasterise(face, indexes[i], phase));
            bytes_ += sizeof(Glyph) + glyph->coverage.size() + glyph->colors.size() * sizeof(std::uint16_t);
        }
        if (!glyph->coverage.empty()) {
            placed.push_back({glyph, (x_in_phases >> kPhaseBits) + glyph->left, qRound(pen.y()) + glyph->top});
        }
    }
}

} // namespace kivrel::platform
