#include "host/input_translator.h"

#include <cstdint>

#include "host/virtual_keys.h"
#include "platform/system/clock.h"
#include "utility/log.h"

namespace kivrel {
namespace {

using platform::KeyAction;
using platform::PenAction;
using platform::VirtualKey;

/// Where a press ends that was cancelled: outside every element.
constexpr int kNowhere = -1'000'000;

// The bits of the "lParam" that the log shows with each key.
constexpr std::uint32_t kOneStroke = 1;
constexpr std::uint32_t kWasDown = 1U << 30;
constexpr std::uint32_t kGoesUp = 1U << 31;
constexpr std::uint32_t kSoftKeyGoesUp = 0x1000;
constexpr int kSoftKeyShift = 16;

KeyEvent key_event(VirtualKey key, KeyAction action) {
    return {.key = key_code_from_vk(key), .down = action != KeyAction::Up, .first = action != KeyAction::Repeat};
}

void log_key(std::string_view message, VirtualKey key, std::uint32_t details) {
    get_log() << message << static_cast<int>(key) << "(" << key_code_from_vk(key) << ")"
              << " lParam=" << static_cast<std::int32_t>(details) << " ticks=" << platform::tick_count() << "\n";
}

} // namespace

void InputTranslator::on_key(VirtualKey key, KeyAction action) {
    end_idleness();
    const KeyEvent event = key_event(key, action);
    if (event.down) {
        log_key("WM_KEYDOWN = ", key, event.first ? kOneStroke : kOneStroke | kWasDown);
    } else {
        log_key("WM_KEYUP = ", key, kOneStroke | kWasDown | kGoesUp);
    }
    if (!gate_.listener_takes(event)) client_.on_key(event);
}

void InputTranslator::on_soft_key(VirtualKey key, KeyAction action) {
    end_idleness();
    const KeyEvent event = key_event(key, action);
    log_key("WM_HOTKEY = ", key, static_cast<std::uint32_t>(key) << kSoftKeyShift | (event.down ? 0 : kSoftKeyGoesUp));
    client_.on_key(event);
}

void InputTranslator::on_character(std::u16string_view character) {
    loop_.hurry();
    get_log() << "WM_CHAR=" << character << " lParam=" << kOneStroke << " ticks=" << platform::tick_count() << "\n";
    if (character.front() >= u' ') client_.on_char(character);
}

void InputTranslator::on_pen(const platform::PenInput& pen) {
    if (recorder_ != nullptr) show_in_recording(pen);
    if (pen.action == PenAction::Move) {
        loop_.set_idle(false);
        loop_.hurry_gently();
        client_.on_pointer_move(pointer_event(pen));
    } else {
        end_idleness();
        client_.on_pointer_button(pointer_event(pen));
    }
}

PointerEvent InputTranslator::pointer_event(const platform::PenInput& pen) const {
    const double time_scale = recorder_ != nullptr ? FrameRecorder::kPointerTimeScale : 1.0;
    const auto time = static_cast<int>(static_cast<std::uint32_t>(pen.time * time_scale));
    if (pen.action == PenAction::Cancel) return {.x = kNowhere, .y = kNowhere, .time = time, .cancelled = true};
    return {.x = pen.x, .y = pen.y, .time = time, .down = pen.action == PenAction::Down};
}

void InputTranslator::show_in_recording(const platform::PenInput& pen) {
    switch (pen.action) {
    case PenAction::Down: return recorder_->pen_down({pen.x, pen.y});
    case PenAction::Move: return recorder_->pen_move({pen.x, pen.y});
    case PenAction::Up:
    case PenAction::Cancel: return recorder_->pen_up();
    }
}

void InputTranslator::end_idleness() {
    loop_.set_idle(false);
    loop_.hurry();
}

} // namespace kivrel
