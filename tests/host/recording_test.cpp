#include <cstdlib>

#include "host_test.h"
#include "support/surfaces.h"

namespace kivrel::test {
namespace {

using namespace std::chrono_literals;

TEST(RecordingTest, DirectOutputRecordsEveryFrameAsItWasDrawnAtAFixedStep) {
    const ScratchHome home;
    write_file(home.home() / "Temp/BrenmarRecordPicture.bmp", bmp_of(filled({8, 8}, kBlue)));
    platform::ManualClock clock;
    Driver driver(clock);
    std::vector<MemorySurface> shown;
    {
        Application app(u"Quillbook");
        Properties skin;
        load_test_skin(skin, R"(<node name="Red"><color color="#ff0000"/></node>)");
        Probe screen;
        Probe overlay;
        load_node(screen, skin, u"Red");
        app.push_screen(screen, Layer::FullScreen, Animate::No);
        driver.frame(); // windowed, so not recorded

        app.use_direct_display(Orientation::Upright);
        app.push_screen(overlay, Layer::Overlay, Animate::No);
        for (int frame = 0; frame < 4; ++frame) {
            shown.push_back(driver.grab());
            driver.frame();
        }
        EXPECT_THAT(overlay.steps, testing::Each(0.04));

        driver.press({1, 1});
        const int pressed_at = overlay.pointer_time;
        clock.advance(1s);
        driver.release({1, 1});
        EXPECT_NEAR(overlay.pointer_time - pressed_at, 160, 1);
    }

    const std::filesystem::path folder = home.root() / "frames";
    const std::string unzip = "unzip -q '" + (home.home() / "Temp/Quillbook.exe.zip").string() + "'";
    ASSERT_EQ(std::system((unzip + " -d '" + folder.string() + "'").c_str()), 0);
    for (std::size_t frame = 0; frame < shown.size(); ++frame) {
        EXPECT_TRUE(read_file(folder / ("0000" + std::to_string(frame) + ".bmp")) == bmp_of(shown[frame])) << frame;
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "00004.bmp"));
}

} // namespace
} // namespace kivrel::test
