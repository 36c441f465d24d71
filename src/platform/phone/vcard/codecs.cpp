/*
 * Translates values between the form they have in a card and plain bytes: folding,
 * quoted-printable, base64 and percent escapes. The functions that join lines share one idea of
 * what a line ending is, and the two that break lines work to the same length. Malformed hex
 * escapes are kept as text instead of failing.
 */
#include "platform/phone/vcard/codecs.h"

#include <charconv>
#include <optional>

#include <QByteArray>

#include "platform/phone/vcard/ascii.h"

namespace kivrel::platform::vcard {
namespace {

constexpr std::size_t kLineLength = 75;
constexpr std::size_t kLongestLineEnd = 4;
constexpr std::size_t kHexEscapeSize = 3;

/// The byte that a text such as "=C3" or "%2B" starts with.
std::optional<char> hex_escape(std::string_view text, char mark) {
    if (text.size() < kHexEscapeSize || text.front() != mark) return std::nullopt;
    unsigned char byte = 0;
    const char* end = text.data() + kHexEscapeSize;
    // Both digits must be used up: for `=4G` the parse stops at `G`, short of `end`.
    if (std::from_chars(text.data() + 1, end, byte, 16).ptr != end) return std::nullopt;
    return static_cast<char>(byte);
}

// The blank counts only right after a line ending: `\r\n x` gives 3 and `\r\nx` gives 2.
std::size_t fold_size(std::string_view text) {
    const std::size_t size = line_end_size(text);
    return size > 0 && size < text.size() && is_blank(text[size]) ? size + 1 : size;
}

bool is_continuation_byte(char c) {
    return (c & 0xC0) == 0x80;
}

// Wraps the bytes without copying them, so they must outlive the array.
QByteArray borrowed(std::string_view bytes) {
    return QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

} // namespace

std::size_t line_end_size(std::string_view text) {
    std::size_t returns = 0;
    while (returns < text.size() && returns + 1 < kLongestLineEnd && text[returns] == '\r') ++returns;
    // Several CRs belong together only when LF follows: `\r\r\n` is one ending of 3 bytes, but
    // `\r\rX` gives 1, leaving the second CR as an ending of its own.
    if (returns < text.size() && text[returns] == '\n') return returns + 1;
    return returns > 0 ? 1 : 0;
}

std::string unfold(std::string_view text) {
    std::string joined;
    joined.reserve(text.size());
    while (!text.empty()) {
        const std::size_t skipped = fold_size(text);
        if (skipped == 0) joined += text.front();
        text.remove_prefix(std::max<std::size_t>(skipped, 1));
    }
    return joined;
}

std::string fold(std::string_view line, std::string_view line_end) {
    constexpr std::size_t kLongestCharacter = 4;
    std::string folded;
    // Later lines have room for 74 bytes, because the blank that marks the fold takes one of the
    // 75.
    for (std::size_t room = kLineLength; line.size() > room; room = kLineLength - 1) {
        // Steps back while the next line would begin with a continuation byte: a three-byte
        // character starting at 74 moves the cut from 75 to 74. It takes at most three steps, so
        // stray continuation bytes cannot shrink the piece to nothing.
        std::size_t size = room;
        while (room - size + 1 < kLongestCharacter && is_continuation_byte(line[size])) --size;
        folded.append(line.substr(0, size)).append(line_end).append(" ");
        line.remove_prefix(size);
    }
    return folded.append(line);
}

std::string decode_quoted_printable(std::string_view text) {
    std::string bytes;
    while (!text.empty()) {
        if (const auto byte = hex_escape(text, '=')) {
            // `a=3Bb` becomes `a\;b`; a backslash already in front is not doubled.
            if (*byte == ';' && !bytes.ends_with('\\')) bytes += '\\';
            bytes += *byte;
            text.remove_prefix(kHexEscapeSize);
        } else if (text.front() == '=' && (text.size() == 1 || is_line_end(text[1]))) {
            // A soft break takes only the line ending with it, so a blank at the start of the next
            // line stays as text.
            text.remove_prefix(1 + line_end_size(text.substr(1)));
        } else if (is_line_end(text.front())) {
            text.remove_prefix(fold_size(text));
        } else {
            bytes += text.front();
            text.remove_prefix(1);
        }
    }
    return bytes;
}

std::string encode_quoted_printable(std::string_view bytes, std::size_t column, std::string_view line_end) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string text;
    for (const char c : bytes) {
        // Keeps room for a whole escape even before a literal: at column 72 three more bytes fit,
        // at 73 the line is broken.
        if (column + kHexEscapeSize > kLineLength) {
            text.append("=").append(line_end);
            column = 0;
        }
        // Without blanks and colons, no reader can take a continued line for a fold or for a property.
        const auto byte = static_cast<unsigned char>(c);
        const bool is_literal = byte > ' ' && byte <= '~' && c != '=' && c != ':';
        text += is_literal ? std::string{c} : std::string{'=', kDigits[byte >> 4], kDigits[byte & 0xF]};
        column += is_literal ? 1 : kHexEscapeSize;
    }
    return text;
}

std::string decode_base64(std::string_view text) {
    return QByteArray::fromBase64(borrowed(text)).toStdString();
}

std::string encode_base64(std::string_view bytes) {
    return borrowed(bytes).toBase64().toStdString();
}

// Blanks and line endings fail, so folded text has to be joined first; empty text passes.
bool is_base64(std::string_view text) {
    return std::ranges::all_of(text, [](char c) {
        const char upper = ascii_upper(c);
        return (upper >= 'A' && upper <= 'Z') || (c >= '0' && c <= '9') || c == '+' || c == '/' || c == '=';
    });
}

std::string decode_percent(std::string_view text) {
    std::string bytes;
    while (!text.empty()) {
        // A `%` without two hex digits stays: `100%` is unchanged, while `%2B` gives `+`.
        const auto byte = hex_escape(text, '%');
        bytes += byte.value_or(text.front());
        text.remove_prefix(byte ? kHexEscapeSize : 1);
    }
    return bytes;
}

} // namespace kivrel::platform::vcard
