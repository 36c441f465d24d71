/*
 * Runs the recorder in a scratch home and reads its zip archive back with the unzip program, so
 * that the archive is judged by an independent reader. A readable marker picture in Temp switches
 * recording on and doubles as the image drawn at the pen. Each recorded frame becomes a numbered
 * entry, and the tests let the recorder or writer go out of scope before they unzip anything.
 */
#include "host/frame_recorder.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/render/bmp.h"
#include "host/zip_writer.h"
#include "support/memory_stream.h"
#include "support/scratch_home.h"
#include "support/surfaces.h"

namespace kivrel {
namespace {

using testing::HasSubstr;

class FrameRecorderTest : public testing::Test {
protected:
    void put_marker(std::string_view bytes) const { test::write_file(temp_ / "BrenmarRecordPicture.bmp", bytes); }

    /// What `unzip` prints for the archive. It must succeed.
    std::string unzip(const std::string& options, const std::string& entry = {}) const {
        const auto output = home_.root() / "unzipped";
        const std::string command = "unzip " + options + " '" + archive_.string() + "' " + entry;
        EXPECT_EQ(std::system((command + " >'" + output.string() + "'").c_str()), 0) << command;
        return test::read_file(output);
    }

    MemorySurface recorded_frame(int number) const {
        // Adding 100,000 and dropping the first digit pads the number with zeros: 7 becomes 100007
        // and then 00007.
        const std::string bytes = unzip("-p", std::to_string(100'000 + number).substr(1) + ".bmp");
        test::MemoryReader reader(bytes);
        return read_bmp_565(reader).value();
    }

    // Must stay first, as the two paths below are built from it.
    test::ScratchHome home_;
    const std::filesystem::path temp_ = home_.home() / "Temp";
    const std::filesystem::path archive_ = temp_ / "Quillbook.exe.zip";
};

TEST_F(FrameRecorderTest, StaysOffWithoutAMarkerPictureOrAnArchive) {
    test::enable_log();
    EXPECT_EQ(FrameRecorder::start(), nullptr);
    put_marker("not a picture");
    EXPECT_EQ(FrameRecorder::start(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(archive_));

    put_marker(test::bmp_of(test::filled({2, 2}, 1)));
    // A directory under the archive's name makes it impossible to create the file, even though the
    // marker is now good.
    std::filesystem::create_directory(archive_);
    EXPECT_EQ(FrameRecorder::start(), nullptr);
    EXPECT_THAT(test::read_log(), HasSubstr("cannot create {/Temp/Quillbook.exe.zip}"));
}

TEST_F(FrameRecorderTest, ReplacesAnOldArchiveWithTheFramesThatWereDrawn) {
    put_marker(test::bmp_of(test::filled({2, 2}, 1)));
    test::write_file(archive_, "old");
    const MemorySurface frames[] = {test::noise({241, 320}, 1), test::noise({32, 24}, 2)};
    {
        const auto recorder = FrameRecorder::start();
        recorder->record(frames[0]);
        recorder->record(frames[1]);
    }
    EXPECT_THAT(unzip("-t"), HasSubstr("No errors"));
    EXPECT_EQ(unzip("-Z1"), "00000.bmp\n00001.bmp\n");
    EXPECT_THAT(unzip("-v"), testing::ContainsRegex("no comment.*Defl:N.*00000.bmp\nno comment"));
    EXPECT_TRUE(recorded_frame(0) == frames[0]);
    EXPECT_TRUE(recorded_frame(1) == frames[1]);
}

TEST_F(FrameRecorderTest, ShowsARippleUnderThePenWhileItIsDown) {
    MemorySurface pen = test::filled({10, 10}, 1);
    // A pixel in the colour key is transparent. With the pen centred on 20,25 the picture starts
    // at 15,20, so this pixel falls on 20,25 and lets the frame's 0 show through.
    pen.row(5)[5] = kColorKey;
    put_marker(test::bmp_of(pen));
    const MemorySurface frame({40, 40});
    // The ripple grows by 4 a frame, overshoots the picture's 10 pixels to 15, and then settles at
    // 10.
    const std::vector<int> sizes = {0, 4, 8, 12, 15, 11, 10, 10};
    {
        const auto recorder = FrameRecorder::start();
        recorder->pen_down({0, 0});
        // Moved before the first frame, so the ripple must appear around this point and not around
        // the press.
        recorder->pen_move({20, 25});
        for (std::size_t i = 0; i < sizes.size(); ++i) recorder->record(frame);
        recorder->pen_up();
        recorder->record(frame);
        // The size reached is kept while the pen is up: this press starts at 10 and goes on to 14,
        // not at 0.
        recorder->pen_down({20, 25});
        recorder->record(frame);
        recorder->record(frame);
    }
    for (int i = 0; i < std::ssize(sizes); ++i) EXPECT_EQ(test::drawn_bounds(recorded_frame(i), 0).width(), sizes[i]);
    EXPECT_EQ(test::drawn_bounds(recorded_frame(7), 0), (Rect{15, 20, 25, 30}));
    EXPECT_EQ(recorded_frame(7).row(25)[20], 0);
    EXPECT_TRUE(recorded_frame(8) == frame);
    EXPECT_EQ(test::drawn_bounds(recorded_frame(9), 0).width(), 10) << "the next press grows from where this one was";
    EXPECT_EQ(test::drawn_bounds(recorded_frame(10), 0).width(), 14);
}

TEST_F(FrameRecorderTest, TheArchiveGetsEachDirectoryOnceBeforeItsEntries) {
    {
        ZipWriter zip(u"/Temp/Quillbook.exe.zip");
        EXPECT_TRUE(zip.open_entry(uR"(a\b\one)"));
        EXPECT_EQ(zip.write("1", 1), 1);
        // A refused name opens no entry, so the write that follows stores nothing, yet the writer
        // must still accept further entries.
        EXPECT_FALSE(zip.open_entry(u"имя"));
        EXPECT_EQ(zip.write("lost", 4), 0);
        EXPECT_TRUE(zip.open_entry(u"a/two"));
    }
    EXPECT_EQ(unzip("-Z1"), "a/\na/b/\na/b/one\na/two\n");
    EXPECT_EQ(unzip("-p"), "1");
}

} // namespace
} // namespace kivrel
