#include "platform/ui/frame_painter.h"

#include <algorithm>

#include <QImage>

namespace kivrel::platform {
namespace {

/// Few enough to stay in the processor's cache between being widened and being drawn.
constexpr int kStripRows = 16;

/// A channel's highest bits are repeated below it, so that white stays white.
QRgb widened(std::uint16_t pixel) {
    const QRgb red_and_blue = (pixel & 0xF800U) << 8 | (pixel & 0x001FU) << 3;
    const QRgb green = (pixel & 0x07E0U) << 5;
    return 0xFF000000 | red_and_blue | (red_and_blue >> 5 & 0x070007) | green | (green >> 6 & 0x000300);
}

void widen_row(const Frame& frame, int y, uchar* line) {
    const std::uint16_t* row = frame.pixels + y * (frame.pitch / sizeof *frame.pixels);
    std::transform(row, row + frame.width, reinterpret_cast<QRgb*>(line), widened);
}

} // namespace

// Qt can draw 565 pixels itself, but does so one at a time on a pool of threads, at many times the cost of the frame.
void paint_frame(QPainter& painter, const Frame& frame, const QRect& area) {
    const double ratio = painter.device()->devicePixelRatio();
    const QRect rows = QTransform::fromScale(ratio, ratio).mapRect(QRectF(area)).toAlignedRect() &
                       QRect(0, 0, frame.width, frame.height);
    QImage strip(frame.width, kStripRows, QImage::Format_RGB32);
    painter.save();
    painter.scale(1 / ratio, 1 / ratio);
    for (int top = rows.top(); top <= rows.bottom(); top += kStripRows) {
        const int count = std::min(kStripRows, rows.bottom() + 1 - top);
        for (int y = 0; y < count; ++y) widen_row(frame, top + y, strip.scanLine(y));
        painter.drawImage(0, top, strip, 0, 0, frame.width, count);
    }
    painter.restore();
}

} // namespace kivrel::platform
