/*
 * Takes a copy of each frame, draws the pen into it while the pen is down, and writes it as the
 * next entry of the archive. The pen calls only set the position and what the ripple grows
 * towards. Its size changes in `record`, so the ripple keeps pace with recorded frames and not
 * with the clock.
 */
#include "host/frame_recorder.h"

#include <algorithm>
#include <utility>

#include "engine/render/bmp.h"
#include "engine/render/row_walkers.h"
#include "host/zip_writer.h"
#include "utility/file.h"
#include "utility/log.h"
#include "utility/numbers.h"
#include "utility/paths.h"
#include "utility/text.h"

namespace kivrel {
namespace {

constexpr std::u16string_view kMarkerPicture = u"/Temp/BrenmarRecordPicture.bmp";
constexpr std::size_t kFrameNumberDigits = 5;
constexpr int kRippleStep = 4;

std::u16string entry_name(int frame_number) {
    const std::u16string digits = format_int(frame_number);
    // Frame 7 becomes "00007.bmp". The `min` keeps the unsigned subtraction from wrapping, so a
    // number of six digits simply stays longer.
    return std::u16string(kFrameNumberDigits - std::min(digits.size(), kFrameNumberDigits), u'0') + digits + u".bmp";
}

} // namespace

std::unique_ptr<FrameRecorder> FrameRecorder::start() {
    File marker(kMarkerPicture, File::Mode::Read);
    std::optional<MemorySurface> pen_picture = read_bmp_565(marker);
    if (!pen_picture) return nullptr;
    const std::u16string path = concat(u"/Temp/", expand_path(u"%app_name%.zip"));
    auto archive = std::make_unique<ZipWriter>(path);
    if (!archive->is_open()) {
        get_log() << "FrameRecorder::start cannot create {" << path << "}, the recording stays off\n";
        return nullptr;
    }
    return std::make_unique<FrameRecorder>(std::move(*pen_picture), std::move(archive));
}

FrameRecorder::FrameRecorder(MemorySurface pen_picture, std::unique_ptr<ZipWriter> archive)
    : pen_picture_(std::move(pen_picture)), archive_(std::move(archive)) {}

// Defined here because deleting the archive needs the complete `ZipWriter`, which the header only
// declares.
FrameRecorder::~FrameRecorder() = default;

void FrameRecorder::pen_down(Point position) {
    pen_position_ = position;
    pen_is_down_ = true;
    ripple_target_ = full_size();
}

void FrameRecorder::pen_move(Point position) {
    pen_position_ = position;
}

void FrameRecorder::pen_up() {
    pen_is_down_ = false;
}

void FrameRecorder::record(const MemorySurface& frame) {
    MemorySurface recorded = frame;
    if (pen_is_down_) {
        draw_pen(recorded);
        advance_ripple();
    }
    // The number is used up even if the entry cannot be opened, which leaves a gap in the names.
    if (archive_->open_entry(entry_name(frame_count_++))) write_bmp_565(recorded, *archive_);
}

int FrameRecorder::full_size() const {
    return pen_picture_.height() * 3 / 2;
}

void FrameRecorder::draw_pen(MemorySurface& frame) const {
    const int side = pen_picture_.height();
    const Rect area = Rect::at(pen_position_ - Point{ripple_size_ / 2, ripple_size_ / 2}, {ripple_size_, ripple_size_});
    blit_rows_scaled(frame, area, pen_picture_, Rect::at({}, {side, side}), frame.bounds(), AlphaLevelOp(0));
}

void FrameRecorder::advance_ripple() {
    // With a picture 40 high, the first touch grows from 0 by 4 a frame and reaches the full size
    // of 60 after 15 frames. The target then drops to 40, which takes 5 more, and the size stays
    // there until the next `pen_down`.
    ripple_size_ += std::clamp(ripple_target_ - ripple_size_, -kRippleStep, kRippleStep);
    if (ripple_size_ >= full_size()) ripple_target_ = pen_picture_.height();
}

} // namespace kivrel
