/*
 * Compares and slices text byte by byte, matching ASCII letters without regard to case or locale.
 * The slicing helpers return views into the caller's text, which must outlive them.
 */
#pragma once

#include <algorithm>
#include <string_view>

namespace kivrel::platform::vcard {

constexpr char ascii_upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

constexpr bool same_word(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return ascii_upper(x) == ascii_upper(y); });
}

// Text shorter than the word fails on size. What follows the word is not looked at, so `VCARDS`
// starts with `VCARD`.
constexpr bool starts_with_word(std::string_view text, std::string_view word) {
    return same_word(text.substr(0, word.size()), word);
}

constexpr bool is_blank(char c) {
    return c == ' ' || c == '\t';
}

constexpr bool is_line_end(char c) {
    return c == '\r' || c == '\n';
}

// ORs the bytes together, so a single byte with its top bit set is enough to fail; empty text
// passes.
constexpr bool is_ascii(std::string_view text) {
    char bits = 0;
    for (const char c : text) bits |= c;
    return (bits & 0x80) == 0;
}

template <typename Predicate>
constexpr std::string_view stripped(std::string_view text, Predicate is_padding) {
    while (!text.empty() && is_padding(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_padding(text.back())) text.remove_suffix(1);
    return text;
}

constexpr std::string_view trimmed(std::string_view text) {
    return stripped(text, is_blank);
}

/// Also without backslashes, for the servers that write `TYPE="HOME\,VOICE"`.
constexpr std::string_view unquoted(std::string_view text) {
    return stripped(text, [](char c) { return is_blank(c) || c == '"' || c == '\\'; });
}

/// Takes what precedes the first separator off the text, and the separator with it.
constexpr std::string_view take_until(std::string_view& text, char separator) {
    const std::string_view head = text.substr(0, text.find(separator));
    // Without a separator the head is the whole text, and one more would run past the end: `a;b`
    // leaves `b`, while `b` leaves nothing.
    text.remove_prefix(std::min(head.size() + 1, text.size()));
    return head;
}

} // namespace kivrel::platform::vcard
