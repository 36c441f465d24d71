#include "platform/ui/imaging.h"

#include <algorithm>
#include <array>

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPainter>

namespace kivrel::platform {
namespace {

/// Enough for a phone camera's full size, which JPEG scales down while it decodes.
constexpr qint64 kMaxJpegPixels = qint64{64} << 20;
/// The other formats are decoded whole, at four bytes a pixel or more.
constexpr qint64 kMaxOtherPixels = qint64{16} << 20;

/// Only plain raster formats: others that may be installed can refer to files or run an interpreter.
constexpr std::array kFormats{"jpeg", "png", "gif", "bmp", "webp", "tiff", "heif", "heic", "avif"};

class Decoder {
public:
    explicit Decoder(std::string_view bytes) {
        buffer_.setData(QByteArray::fromRawData(bytes.data(), std::ssize(bytes)));
        buffer_.open(QIODevice::ReadOnly);
        reader_.setDevice(&buffer_);
        reader_.setAutoTransform(true);
    }

    std::optional<ImageSize> upright_size() {
        const QByteArray format = reader_.format();
        if (std::ranges::none_of(kFormats, [&](const char* known) { return format == known; })) return std::nullopt;
        const QSize size = turned(reader_.size());
        const qint64 max_pixels = format == "jpeg" ? kMaxJpegPixels : kMaxOtherPixels;
        if (size.isEmpty() || qint64{size.width()} * size.height() > max_pixels) return std::nullopt;
        return ImageSize{size.width(), size.height()};
    }

    QImage read(QSize upright) {
        reader_.setScaledSize(turned(upright));
        return reader_.read();
    }

private:
    /// From the stored size to the upright one, or back.
    QSize turned(QSize size) const {
        return reader_.transformation().testFlag(QImageIOHandler::TransformationRotate90) ? size.transposed() : size;
    }

    QBuffer buffer_;
    QImageReader reader_;
};

} // namespace

std::optional<ImageSize> image_size(std::string_view bytes) {
    return Decoder(bytes).upright_size();
}

std::optional<std::vector<std::uint16_t>> decode_image(std::string_view bytes, ImageSize size) {
    Decoder decoder(bytes);
    if (!decoder.upright_size()) return std::nullopt;
    const QImage image = decoder.read({size.width, size.height});
    if (image.isNull()) return std::nullopt;

    constexpr std::uint16_t kWhite = 0xFFFF;
    std::vector<std::uint16_t> pixels(static_cast<std::size_t>(size.width) * size.height, kWhite);
    QImage target(reinterpret_cast<uchar*>(pixels.data()), size.width, size.height, size.width * sizeof kWhite,
                  QImage::Format_RGB16);
    QPainter(&target).drawImage(target.rect(), image);
    return pixels;
}

} // namespace kivrel::platform
