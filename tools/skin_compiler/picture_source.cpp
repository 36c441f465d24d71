/*
 * Makes the 16-bit surface of a picture, either from pixels written out in hexadecimal or from an
 * image file. Image files are decoded to 32-bit colour with alpha, after which to_pixel sorts each
 * pixel into clear, solid or translucent. An SVG file is treated as text first, so that substitute
 * can put in the skin's colours before it is rendered. Both ways go through make_surface, which
 * refuses unusable sizes before a surface is created.
 */
#include "skin_compiler/picture_source.h"

#include <utility>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include "skin_compiler/expander.h"
#include "skin_compiler/values.h"

namespace kivrel::skin_compiler {
namespace {

constexpr int kQuarters = 4;
constexpr int kFull = Color::kOpaque;
constexpr int kHexadecimal = 16;

MemorySurface make_surface(Point size, const Location& where) {
    const auto fits = [](int side) { return side > 0 && std::in_range<std::uint16_t>(side); };
    if (!fits(size.x) || !fits(size.y) || !MemorySurface::is_valid_size(size)) {
        where.fail("a picture cannot have this size");
    }
    return MemorySurface(size);
}

/// One channel of a translucent pixel: `value` of the room that a white background's share leaves. The engine adds the
/// two without saturating, and rounds the background's share down, so that room is more than the plain fraction.
int own_share(int value, int channel_max, int background_quarters) {
    // The integer halves and quarters copy the engine's rounding. For two quarters and a
    // channel_max of 31 the background takes 15, so a value of kFull gets 16 and the sum is
    // exactly 31. For three quarters it takes 15 + 7 = 22, which leaves 9.
    const int background = background_quarters / 2 * (channel_max / 2) + background_quarters % 2 * (channel_max / 4);
    return (value * (channel_max - background) + kFull / 2) / kFull;
}

Pixel to_pixel(QRgb rgba) {
    constexpr int kMaxRedOrBlue = 31;
    constexpr int kMaxGreen = 63;
    constexpr int kRedShift = 11;
    constexpr int kGreenShift = 5;
    // Quarters of the background that show through, from 0 for solid to 4 for clear. With kFull at
    // 255, an alpha of 31 gives (124 + 127) / 255 = 0 and so counts as clear, while 32 gives 1 and
    // leaves 3 quarters.
    const int background = kQuarters - (qAlpha(rgba) * kQuarters + kFull / 2) / kFull;
    if (background == kQuarters) return kColorKey;
    if (background == 0) {
        const auto byte = [](int channel) { return static_cast<std::uint8_t>(channel); };
        return to_565({byte(qRed(rgba)), byte(qGreen(rgba)), byte(qBlue(rgba))}) | kOpacityBit;
    }
    const int share = own_share(qRed(rgba), kMaxRedOrBlue, background) << kRedShift |
                      own_share(qGreen(rgba), kMaxGreen, background) << kGreenShift |
                      own_share(qBlue(rgba), kMaxRedOrBlue, background);
    // The opacity bit marks solid pixels, so a translucent one must not carry it, at the cost of
    // that bit of its colour.
    return static_cast<Pixel>(share & ~kOpacityBit);
}

QImage render_svg(const QByteArray& svg) {
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) return {};
    QImage image(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, which would show wherever the drawing leaves gaps.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image;
}

MemorySurface read_picture_file(const Value& file, const Values& colors) {
    const QString path = file.where.resolve(file.text);
    const QByteArray bytes = read_file(path, file.where);
    const QImage decoded = path.endsWith(".svg")
                               ? render_svg(substitute({QString::fromUtf8(bytes), {path}}, colors).text.toUtf8())
                               : QImage::fromData(bytes);
    if (decoded.isNull()) file.where.fail(path + " is not a picture");
    // to_pixel applies the alpha itself and needs colour channels that are not yet multiplied by
    // it.
    const QImage image = decoded.convertToFormat(QImage::Format_ARGB32);
    MemorySurface surface = make_surface({image.width(), image.height()}, file.where);
    for (int y = 0; y < surface.height(); ++y) {
        for (int x = 0; x < surface.width(); ++x) surface.row(y)[x] = to_pixel(image.pixel(x, y));
    }
    return surface;
}

MemorySurface read_written_pixels(const Value& size, const Value& pixels) {
    MemorySurface surface = make_surface(parse_point(size), size.where);
    const QStringList words = pixels.text.split(' ', Qt::SkipEmptyParts);
    // No words at all fail here too, as a surface has at least one pixel, so the remainder below
    // never divides by zero.
    if (words.size() != 1 && words.size() != qsizetype{surface.width()} * surface.height()) {
        pixels.where.fail("pixels takes one value, or one for every pixel");
    }
    for (int y = 0; y < surface.height(); ++y) {
        for (int x = 0; x < surface.width(); ++x) {
            // A single word fills the surface, since the remainder by 1 is 0. Otherwise words run
            // row by row: at width 3, x = 2 and y = 1 take word 5.
            const QString& word = words[(y * surface.width() + x) % words.size()];
            bool ok = false;
            // Stored as written, without to_pixel, so the colour key and the opacity bit are up to
            // the source. More than 16 bits fail.
            surface.row(y)[x] = word.toUShort(&ok, kHexadecimal);
            if (!ok) pixels.where.fail("'" + word + "' is not a 565 pixel in hexadecimal");
        }
    }
    return surface;
}

} // namespace

// `pixels` decides the way. Attributes of the other way stay on the tag, where the caller's
// expect_nothing_else can refuse them.
MemorySurface take_pixels(Tag& picture, const Values& colors) {
    if (const std::optional<Value> pixels = picture.take("pixels")) {
        return read_written_pixels(picture.take_required("size"), *pixels);
    }
    return read_picture_file(picture.take_required("file"), colors);
}

} // namespace kivrel::skin_compiler
