#pragma once

// For the layer's own source files only: no header that the layer offers may include this one.

#include <string>
#include <string_view>

#include <QString>

namespace kivrel::platform {

inline QString to_qt(std::u16string_view text) {
    return QStringView(text).toString();
}

inline std::u16string from_qt(const QString& text) {
    return text.toStdU16String();
}

} // namespace kivrel::platform
