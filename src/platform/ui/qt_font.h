#pragma once

// For the layer's own source files only: no header that the layer offers may include this one.

#include <QFont>

#include "platform/system/qt_text.h"
#include "platform/ui/font_request.h"

namespace kivrel::platform {

/// Grey anti-aliasing, and hinting that sharpens horizontal strokes but leaves widths and kerning as designed.
inline QFont to_qt(const FontRequest& request) {
    QFont font(QStringList{to_qt(request.face)}, -1, request.bold ? QFont::Bold : QFont::Normal, request.italic);
    font.setPixelSize(request.pixel_size);
    font.setUnderline(request.underline);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

} // namespace kivrel::platform
