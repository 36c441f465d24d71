/*
 * Checks small picture widgets by the pixels they draw and the boxes they get: images with masks
 * and alpha, a clip, and a progress line. Each test builds a scene from markup, changes it where
 * needed and reads the result back. A change that affects sizes is followed by lay_out() before a
 * box is compared.
 */
#include "engine/widgets/image_element.h"
#include "engine/widgets/progress_element.h"
#include "support/scene_test.h"

namespace kivrel::test {
namespace {

constexpr Pixel kRed = 0xF800;
constexpr Pixel kGreen = 0x07E0;

// The first pixel of "keyed" is the colour key. The mask "left_only" lets just the left pixel
// through, and "too_big" does not match the size of "keyed".
constexpr std::string_view kPictures = R"(
    <picture name="keyed" size="2,1" pixels="f81f 07e0"/>
    <picture name="left_only" size="2,1" pixels="ffff 0000"/>
    <picture name="too_big" size="3,2" pixels="ffff"/>)";

using PictureKinds = SceneTest;

TEST_F(PictureKinds, AnImageIsDrawnThroughAFittingMaskElseItsAlphaElsePlainly) {
    struct Case {
        std::string attributes;
        Pixel left;
        Pixel right;
    };
    // Drawn plainly, the key is a colour like any other. With alpha it lets the red behind show
    // through. A fitting mask decides alone, so the key is drawn again on the left and red shows
    // on the right. A mask of the wrong size is ignored, and alpha applies.
    const Case cases[] = {
        {"", kColorKey, kGreen},
        {R"(alpha="0")", kRed, kGreen},
        {R"(alpha="0" mask="left_only")", kColorKey, kRed},
        {R"(alpha="0" mask="too_big")", kRed, kGreen},
    };
    for (const Case& c : cases) {
        build(R"(<color color="#ff0000"/><image src="keyed" )" + c.attributes + "/>", {2, 1}, kPictures);
        EXPECT_EQ(pixel({0, 0}), c.left) << c.attributes;
        EXPECT_EQ(pixel({1, 0}), c.right) << c.attributes;
    }
}

TEST_F(PictureKinds, ANewPictureIsShownAndResizesAGrowingImage) {
    build(R"(<image id="fixed" src="keyed"/><image id="big" src="too_big" left="90"/>
             <image id="growing" src="keyed" grow="1" anchor_x="MAX_SIDE" anchor_y="MAX_SIDE"/>)",
          {100, 100}, kPictures);
    render();
    const Picture big = find<ImageElement>(u"big").picture();
    find<ImageElement>(u"fixed").set_picture(big);
    EXPECT_EQ(pixel({0, 0}), 0xFFFF);
    find<ImageElement>(u"growing").set_picture(big);
    lay_out();
    EXPECT_EQ(find(u"growing").size(), (Point{3, 2}));
}

TEST_F(PictureKinds, AClipCutsItsChildrenAndAColourIsBlackByDefault) {
    build(R"(<color color="#ff0000"/>
             <clip right="50"><color anchor_x="MIN_SIDE_NO_SIZE" design_size="80,0"/></clip>)");
    // The child is 80 wide but the clip ends at 50, so 49 is the last black pixel.
    EXPECT_EQ(pixel({49, 0}), 0);
    EXPECT_EQ(pixel({50, 0}), kRed);
}

TEST_F(PictureKinds, AProgressLineTakesItsFractionOfTheRoomBetweenItsBorders) {
    build(
        R"(<progress id="bar"><node id="#line" anchor_x="MIN_SIDE" border_min="10,0" border_max="20,0"/></progress>)");
    EXPECT_EQ(find(u"#line").width(), 0);
    find<ProgressElement>(u"bar").set_fraction(0.5);
    lay_out();
    // The borders leave 100 - 10 - 20 = 70, and half of that is 35.
    EXPECT_EQ(box_of(find(u"#line")), Rect::at({10, 0}, {35, 100}));
}

} // namespace
} // namespace kivrel::test
