/*
 * Paints a flat figure and returns it as the bytes of a PNG. A Mersenne Twister started from the
 * caller's seed picks colours and hair length, and draw_figure lays out rounded boxes on a grid of
 * 100 by 100 units, which the painter's window scales to the pixels of the image.
 */
#include "demo_data/portrait.h"

#include <random>

#include <QBuffer>
#include <QImage>
#include <QPainter>

namespace kivrel::demo {
namespace {

constexpr int kSide = 328; ///< Fills the card's photo at 384 dpi.
constexpr int kCanvas = 100;

// Written without alpha; QColor ignores that byte of a QRgb and makes the colour solid.
constexpr QRgb kBackgrounds[]{0xF8D8A8, 0xB8E0D0, 0xC8D8F8, 0xF8C8C8, 0xD8D0F0, 0xD8E8B0};
constexpr QRgb kShirts[]{0x285088, 0xB84848, 0x287860, 0x584890, 0x384048, 0xD88830};
constexpr QRgb kSkins[]{0xF8D0B0, 0xE8B890, 0xC89068, 0xA06C48, 0x805438};
constexpr QRgb kHairs[]{0x282020, 0x503020, 0x885020, 0x383038};
constexpr int kHairLengths[]{30, 36, 52, 64};

void draw_figure(QPainter& painter, std::mt19937& random) {
    // Each pick draws one number from the generator, so adding, dropping or reordering picks
    // changes the figure that a seed gives.
    const auto one_of = [&](const auto& choices) { return choices[random() % std::size(choices)]; };
    const auto shape = [&](QColor color, const QRectF& box, qreal radius) {
        painter.setBrush(color);
        painter.drawRoundedRect(box, radius, radius);
    };
    const QColor skin(one_of(kSkins));
    const QColor hair(one_of(kHairs));
    shape(one_of(kBackgrounds), {0, 0, kCanvas, kCanvas}, 0);
    // Painted before neck and face, which then cover its middle.
    shape(hair, QRectF(28, 15, 44, one_of(kHairLengths)), 21);
    // Reaches down to 73 + 60 = 133, so the picture's edge cuts off the lower rounded corners.
    shape(one_of(kShirts), {16, 73, 68, 60}, 24);
    shape(skin.darker(112), {42, 56, 16, 25}, 8); // neck
    shape(skin, {32, 24, 36, 44}, 18);            // face
    shape(hair, {31, 19, 30, 16}, 8);             // fringe
    shape(hair, {55, 21, 14, 12}, 6);
    shape(kHairs[0], {41, 44, 3.5, 4}, 2); // eyes
    shape(kHairs[0], {55.5, 44, 3.5, 4}, 2);
    painter.setBrush(Qt::white);
    painter.drawChord(QRectF(44, 50, 12, 10), 0, -180 * 16); // smile, in sixteenths of a degree
}

} // namespace

std::string draw_portrait(std::size_t seed) {
    QImage image(kSide, kSide, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setWindow(0, 0, kCanvas, kCanvas);
    painter.setPen(Qt::NoPen);
    std::mt19937 random(seed);
    draw_figure(painter, random);
    painter.end();

    QBuffer file;
    image.save(&file, "PNG");
    return file.data().toStdString();
}

} // namespace kivrel::demo
