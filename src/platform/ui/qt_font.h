#pragma once

// For the layer's own source files only: no header that the layer offers may include this one.

#include <QFont>

#include "platform/system/qt_text.h"
#include "platform/ui/font_spec.h"

namespace kivrel::platform {

/// Grey anti-aliasing, and hinting that sharpens horizontal strokes but leaves widths and kerning as designed.
inline QFont to_qt(const FontSpec& spec) {
    QFont font(QStringList{to_qt(spec.face)}, -1, spec.bold ? QFont::Bold : QFont::Normal, spec.italic);
    font.setPixelSize(spec.pixel_size);
    font.setUnderline(spec.underline);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

} // namespace kivrel::platform
