/*
 * Converts between UTF-16 and UTF-8 through Qt, with a short cut for plain ASCII.
 */
#include "platform/system/encoding.h"

#include <algorithm>

#include "platform/system/qt_text.h"

namespace kivrel::platform {

std::string to_utf8(std::u16string_view text) {
    return QStringView(text).toUtf8().toStdString();
}

std::u16string from_utf8(std::string_view bytes) {
    // ASCII has the same values in UTF-16, so each byte can simply be widened; anything higher
    // needs real decoding.
    const bool is_ascii = std::ranges::all_of(bytes, [](unsigned char byte) { return byte < 0x80; });
    if (is_ascii) return {bytes.begin(), bytes.end()};
    return from_qt(QString::fromUtf8(bytes.data(), std::ssize(bytes)));
}

} // namespace kivrel::platform
