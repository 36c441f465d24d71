/*
 * Follows a photo from its encoded bytes to the pixels in a contact's box. The first tests check
 * placing and decoding by themselves; the last goes through the file chooser and the store, where
 * bytes that do not decode must leave the former photo alone. Pixels are read by drawing the
 * picture onto a surface in memory.
 */
#include "contacts/model/photo.h"

#include <gmock/gmock.h>

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPainter>

#include "contacts/model/document.h"
#include "engine/render/pixel_op.h"
#include "engine/render/render_surface.h"
#include "host/application.h"
#include "support/driver.h"
#include "support/scratch_home.h"

namespace kivrel::contacts {
namespace {

constexpr Point kBox{82, 82};
constexpr Pixel kRed = 0xF800 | kOpacityBit;
constexpr Pixel kBlue = 0x001F | kOpacityBit;

std::string encode(const QImage& image, const char* format = "png") {
    QBuffer buffer;
    QImageWriter writer(&buffer, format);
    writer.write(image);
    return buffer.data().toStdString();
}

QImage filled(int width, int height, const QColor& color) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

// The surface is only as large as kBox, so the position must lie inside it.
Pixel pixel_at(const Picture& picture, Point position) {
    MemorySurface memory(kBox);
    RenderSurface surface(memory);
    picture.draw(surface, {}, kBox, CopyOp());
    return memory.row(position.y)[position.x];
}

TEST(FitPhoto, CentresSmallPhotosAndCoversTheBoxWithAllOthers) {
    // A photo that fits is centred: (82 - 40) / 2 = 21. Others are scaled until both sides cover
    // the box: 100x20 grows by 82 / 20 = 4.1 to 410x82 and starts at (82 - 410) / 2 = -164. What
    // is too tall keeps its top, at y = 0, and extreme shapes get no place.
    const std::pair<Point, std::optional<Rect>> cases[] = {{{40, 30}, Rect::at({21, 26}, {40, 30})},
                                                           {{82, 82}, Rect::at({0, 0}, {82, 82})},
                                                           {{164, 82}, Rect::at({-41, 0}, {164, 82})},
                                                           {{82, 164}, Rect::at({0, 0}, {82, 164})},
                                                           {{100, 20}, Rect::at({-164, 0}, {410, 82})},
                                                           {{20, 100}, Rect::at({0, 0}, {82, 410})},
                                                           {{4000, 3000}, Rect::at({-13, 0}, {109, 82})},
                                                           {{1, 60'000}, std::nullopt},
                                                           {{2'000'000'000, 1}, std::nullopt}};
    for (const auto& [photo, place] : cases) EXPECT_EQ(fit_photo(photo, kBox), place) << photo.x << "x" << photo.y;
}

TEST(DecodePhoto, OnlyTheSurroundOfASmallPhotoIsTransparent) {
    // The photo has the very colour that marks transparency, so only the opacity bit tells it from
    // its surround. At 21,26 with 40x30 pixels it ends at 60,55.
    const Picture magenta = decode_photo(encode(filled(40, 30, Qt::magenta)), kBox);
    EXPECT_EQ(pixel_at(magenta, {20, 26}), kColorKey);
    EXPECT_EQ(pixel_at(magenta, {21, 26}), kColorKey | kOpacityBit);
    EXPECT_EQ(pixel_at(magenta, {60, 55}), kColorKey | kOpacityBit);
    EXPECT_EQ(pixel_at(magenta, {60, 56}), kColorKey);

    // A photo that is itself transparent comes out opaque white.
    EXPECT_EQ(pixel_at(decode_photo(encode(filled(90, 90, Qt::transparent)), kBox), {0, 0}), 0xFFFF);
}

TEST(DecodePhoto, TurnsACamerasPhotoUprightBeforeItIsCut) {
    QImage sideways = filled(400, 200, Qt::blue);
    // Turned clockwise, the red left quarter becomes the top one: 200x400 scales to 82x164 with
    // red down to row 41. Left sideways, the red would be cut off at the left, so the pixels
    // checked tell the two apart.
    QPainter(&sideways).fillRect(0, 0, 100, 200, Qt::red);
    std::string jpeg = encode(sideways, "jpeg");
    // The literal is split before "Exif" because a hex escape would take the E as one more digit.
    constexpr char kTurnClockwise[] =
        "\xFF\xE1\0\x22"
        "Exif\0\0MM\0*\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0\x06\0\0\0\0\0\0";
    // The segment goes in behind the two bytes that start a JPEG. Its length is given because it
    // contains zero bytes, less one for the literal's own terminator.
    jpeg.insert(2, kTurnClockwise, sizeof kTurnClockwise - 1);

    const Picture picture = decode_photo(jpeg, kBox);
    EXPECT_EQ(pixel_at(picture, {78, 20}), kRed);
    EXPECT_EQ(pixel_at(picture, {3, 60}), kBlue);
}

TEST(DecodePhoto, WhatCannotBeShownInBoundedMemoryIsTheEmptyPicture) {
    const std::string whole = encode(filled(100, 100, Qt::red));
    QImage vast(6000, 6000, QImage::Format_Mono);
    vast.fill(0);
    // The last two are valid pictures: one grows far too tall when scaled to the box's width, the
    // other has 36 million pixels behind a small file.
    for (const std::string& bytes : {std::string(), std::string("no picture"), whole.substr(0, whole.size() / 2),
                                     encode(filled(1, 30'000, Qt::red)), encode(vast)}) {
        EXPECT_FALSE(decode_photo(bytes, kBox).has_image()) << bytes.size();
    }
}

class ChoosePhotoTest : public testing::Test {
protected:
    ChoosePhotoTest() { EXPECT_TRUE(document_.store().add_contact(contact_)); }

    /// Picks a file with those bytes in the chooser, or cancels it.
    ChangeResult choose(const std::optional<std::string>& bytes) {
        const std::filesystem::path file = home_.root() / "chosen photo.png";
        if (bytes) {
            test::write_file(file, *bytes);
            user_.on_next_dialog([&](test::Dialog& dialog) { dialog.choose_file(file); });
        }
        return document_.store().set_picture(contact_.oid);
    }

    Picture photo() { return document_.store().load_picture(contact_.oid, kBox); }

    // The driver is given the clock, so the clock must be declared before it.
    test::ScratchHome home_;
    platform::ManualClock clock_;
    test::Driver user_{clock_};
    Application application_{u"Quillbook"};
    Document document_;
    ContactRecord contact_;
};

TEST_F(ChoosePhotoTest, OnlyAWholePictureReplacesThePhoto) {
    EXPECT_TRUE(choose(encode(filled(100, 100, Qt::red))));
    EXPECT_EQ(pixel_at(photo(), {0, 0}), kRed);

    const std::string blue = encode(filled(100, 100, Qt::blue));
    // Cancelling counts as success and not as a failed write, and the red photo stays.
    EXPECT_TRUE(choose(std::nullopt)) << "nothing was asked";
    EXPECT_EQ(choose("no picture").failure(), platform::WriteFailure::UnfitPicture);
    EXPECT_EQ(choose(blue.substr(0, blue.size() / 2)).failure(), platform::WriteFailure::UnfitPicture);
    EXPECT_EQ(pixel_at(photo(), {0, 0}), kRed);

    EXPECT_TRUE(choose(blue));
    EXPECT_EQ(pixel_at(photo(), {0, 0}), kBlue);

    EXPECT_TRUE(document_.store().remove_picture(contact_.oid));
    EXPECT_FALSE(photo().has_image());
}

} // namespace
} // namespace kivrel::contacts
