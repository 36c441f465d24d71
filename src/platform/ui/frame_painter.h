#pragma once

// For the layer's own source files only.

#include <QPainter>

#include "platform/ui/window.h"

namespace kivrel::platform {

/// Draws the frame at the painter's origin, one of its pixels to one of the device's. `area` is the part that is
/// needed, in the painter's coordinates.
void paint_frame(QPainter& painter, const Frame& frame, const QRect& area);

} // namespace kivrel::platform
