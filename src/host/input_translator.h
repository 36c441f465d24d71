#pragma once

#include "host/frame_recorder.h"
#include "host/game_client.h"
#include "host/hand_over_gate.h"
#include "host/message_loop.h"
#include "platform/ui/input_listener.h"

namespace kivrel {

/// Turns the window's input into the engine's records, and hands them to the client.
class InputTranslator final : public platform::InputListener {
public:
    /// `recorder` is null while no frames are recorded.
    InputTranslator(GameClient& client, const HandOverGate& gate, MessageLoop& loop, FrameRecorder* recorder)
        : client_(client), gate_(gate), loop_(loop), recorder_(recorder) {}

    void on_key(platform::VirtualKey key, platform::KeyAction action) override;
    void on_soft_key(platform::VirtualKey key, platform::KeyAction action) override;
    void on_character(std::u16string_view character) override;
    void on_pen(const platform::PenInput& pen) override;

private:
    PointerEvent pointer_event(const platform::PenInput& pen) const;
    void show_in_recording(const platform::PenInput& pen);
    void end_idleness();

    GameClient& client_;
    const HandOverGate& gate_;
    MessageLoop& loop_;
    FrameRecorder* recorder_;
};

} // namespace kivrel
