/*
 * Collects the tick of each drawn frame and writes the mean gap over a darkened strip, in a colour
 * that follows the mean. An unchanged frame is still counted, and then clears the ticks, so that
 * the pause after it does not enter the next mean.
 */
#include "host/frame_time_overlay.h"

#include <algorithm>

#include "platform/system/clock.h"
#include "utility/numbers.h"

namespace kivrel {
namespace {

constexpr std::size_t kMaxTicks = 20;
constexpr Point kShadeSize{150, 20};
constexpr Point kTextSize{160, 20};
constexpr int kShadeLevel = 128;
constexpr int kFontSize = 10;
constexpr int kPixelsPerKp = 1000;

constexpr double kGreenMs = 20;
constexpr double kYellowMs = 40;
constexpr double kRedMs = 60;
constexpr std::uint8_t kLowChannel = 64;
constexpr std::uint8_t kHighChannel = 255;

std::uint8_t channel(double strength) {
    // The clamp keeps the result between 64 and 255; a strength of 0.5 gives 64 + 95 = 159.
    return kLowChannel + static_cast<int>((kHighChannel - kLowChannel) * std::clamp(strength, 0.0, 1.0));
}

} // namespace

void FrameTimeOverlay::draw(RenderSurface& target, FrameKind frame) {
    ticks_.push_back(platform::tick_count());
    if (ticks_.size() > kMaxTicks) ticks_.pop_front();

    target.fill({}, kShadeSize, DarkenOp(kShadeLevel));
    if (ticks_.size() > 1) {
        if (!font_) font_.emplace(FontDescriptor{.size = kFontSize});
        // 20 ticks enclose 19 gaps, so a span of 380 ms gives 20 ms. A single tick has no gap,
        // hence the test above.
        const double mean_ms = (ticks_.back() - ticks_.front()) / static_cast<double>(ticks_.size() - 1);
        font_->draw_text(target, color_for(mean_ms), text_for(mean_ms, frame), {}, kTextSize, HAlign::Center,
                         VAlign::Center, Overflow::Clip);
    }
    if (frame == FrameKind::Unchanged) ticks_.clear();
}

Color FrameTimeOverlay::color_for(double mean_ms) {
    // Red rises between 20 and 40 ms, then green falls between 40 and 60 ms. At 40 ms both are at
    // 255, which is yellow; at 50 ms green is down to 159.
    return {.r = channel((mean_ms - kGreenMs) / (kYellowMs - kGreenMs)),
            .g = channel(1 - (mean_ms - kYellowMs) / (kRedMs - kYellowMs)),
            .b = kLowChannel};
}

std::u16string FrameTimeOverlay::text_for(double mean_ms, FrameKind frame) {
    // Cuts off rather than rounds: 16.67 ms becomes 166 tenths and reads "16.6 ms".
    const auto tenths = static_cast<std::int64_t>(mean_ms * 10);
    const std::u16string time = format_int(tenths / 10) + u"." + format_int(tenths % 10) + u" ms";
    const std::u16string memory = format_int(get_render_memory() / kPixelsPerKp) + u" Kp";
    return (frame == FrameKind::Changed ? time : u"[" + time + u"]") + u" " + memory;
}

} // namespace kivrel
