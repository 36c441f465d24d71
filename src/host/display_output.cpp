/*
 * Has the client render into a back buffer whose memory the window is given as its frame, and then
 * shows it at once or leaves that to the window system.
 */
#include "host/display_output.h"

namespace kivrel {

DisplayOutput::~DisplayOutput() {
    window_.set_frame({});
}

void DisplayOutput::use_direct(Orientation orientation) {
    if (direct_orientation_ == orientation) return;
    direct_orientation_ = orientation;
    client_.request_redraw();
}

void DisplayOutput::use_windowed(Taskbar taskbar) {
    if (!direct_orientation_ && taskbar_ == taskbar) return;
    direct_orientation_.reset();
    taskbar_ = taskbar;
    client_.request_redraw();
}

const MemorySurface& DisplayOutput::back_buffer(Point size) {
    if (back_buffer_.size() != size) {
        back_buffer_ = MemorySurface(size);
        // A new surface has new memory, so the window must be given its rows again; the destructor
        // withdraws them for the same reason.
        window_.set_frame({back_buffer_.row(0), size.x, size.y, back_buffer_.pitch()});
    }
    return back_buffer_;
}

void DisplayOutput::draw(Point size) {
    back_buffer(size);
    RenderSurface view(back_buffer_);
    client_.render(view);
    if (is_direct()) {
        window_.present();
    } else {
        window_.invalidate();
    }
}

} // namespace kivrel
