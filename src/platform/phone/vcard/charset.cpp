#include "platform/phone/vcard/charset.h"

#include <iconv.h>

#include <cstdint>

#include <QByteArrayView>

#include "platform/phone/vcard/ascii.h"
#include "platform/system/encoding.h"

namespace kivrel::platform::vcard {
namespace {

constexpr const char* kFallbackCharset = "WINDOWS-1252";

/// Mail programs and phones write a Windows code page under the name of the smaller standard that it extends.
std::string charset_meant_by(std::string_view name) {
    if (same_word(name, "ISO-8859-1")) return kFallbackCharset;
    if (same_word(name, "SHIFT_JIS")) return "CP932";
    if (same_word(name, "GB2312")) return "GBK";
    if (same_word(name, "KS_C_5601-1987")) return "CP949";
    return std::string(name);
}

/// Nothing when the system does not know the charset. A byte that means nothing in it is read as Latin-1, so that
/// rewriting the line does not lose it.
std::optional<std::string> convert(std::string_view bytes, const char* charset) {
    iconv_t converter = iconv_open(kUtf8.data(), charset);
    if (reinterpret_cast<std::intptr_t>(converter) == -1) return std::nullopt;

    constexpr std::size_t kGreatestGrowth = 4;
    std::string text(bytes.size() * kGreatestGrowth, '\0');
    char* in = const_cast<char*>(bytes.data());
    char* out = text.data();
    std::size_t in_left = bytes.size();
    std::size_t out_left = text.size();
    while (iconv(converter, &in, &in_left, &out, &out_left) == static_cast<std::size_t>(-1) && in_left > 0) {
        const std::string stray = to_utf8(std::u16string(1, static_cast<unsigned char>(*in++)));
        const std::size_t written = stray.copy(out, out_left);
        out += written;
        out_left -= written;
        --in_left;
    }
    iconv(converter, nullptr, nullptr, &out, &out_left); // Some converters hold a letter back for an accent.
    iconv_close(converter);
    return text.substr(0, text.size() - out_left);
}

} // namespace

std::optional<std::string> convert_to_utf8(std::string_view bytes, std::string_view charset) {
    if (bytes.empty() || same_word(charset, kUtf8)) return std::nullopt;
    if (!charset.empty()) {
        if (auto text = convert(bytes, charset_meant_by(charset).c_str())) return text;
    }
    if (is_ascii(bytes) || QByteArrayView(bytes).isValidUtf8()) return std::nullopt;
    return convert(bytes, kFallbackCharset);
}

} // namespace kivrel::platform::vcard
