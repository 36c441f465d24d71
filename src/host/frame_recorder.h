#pragma once

#include <memory>

#include "engine/render/memory_surface.h"

namespace kivrel {

class ZipWriter;

/// A recording mode for developers: writes frames as numbered BMP files into one zip archive, with a picture that
/// ripples under the pen. The archive is complete once the recorder is destroyed.
class FrameRecorder {
public:
    /// The seconds from one recorded frame to the next, however long it takes to write one.
    static constexpr double kFrameStep = 0.04;

    /// What the times of pointer events are multiplied by, to match the fixed step.
    static constexpr double kPointerTimeScale = 0.16;

    /// A recorder when the marker picture "/Temp/BrenmarRecordPicture.bmp" loads and the archive can be created;
    /// otherwise null, and the recording stays off.
    static std::unique_ptr<FrameRecorder> start();

    FrameRecorder(MemorySurface pen_picture, std::unique_ptr<ZipWriter> archive);
    ~FrameRecorder();

    void pen_down(Point position);
    void pen_move(Point position);
    void pen_up();

    /// Adds `frame` to the archive. The pen shows in the recorded copy only.
    void record(const MemorySurface& frame);

private:
    int full_size() const;
    void draw_pen(MemorySurface& frame) const;
    void advance_ripple();

    MemorySurface pen_picture_;
    std::unique_ptr<ZipWriter> archive_;
    int frame_count_ = 0;
    Point pen_position_;
    bool pen_is_down_ = false;
    int ripple_size_ = 0;
    int ripple_target_ = 0;
};

} // namespace kivrel
