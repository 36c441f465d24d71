#include "platform/phone/vcard/photo.h"

#include "platform/phone/vcard/ascii.h"
#include "platform/phone/vcard/codecs.h"
#include "platform/phone/vcard/line_writer.h"
#include "platform/phone/vcard/splice.h"

namespace kivrel::platform::vcard {
namespace {

/// Empty unless the line is a photo and has it inline.
std::string inline_photo(const ContentLine& line) {
    if (line.tag != Tag::Photo) return {};
    const std::string value = unfold(line.value);
    std::string_view data = trimmed(value);
    if (starts_with_word(data, "data:") || starts_with_word(data, "data\\:")) {
        const bool says_base64 = take_until(data, ',').find("base64") != std::string_view::npos;
        return says_base64 ? decode_base64(decode_percent(data)) : decode_percent(data);
    }
    return line.encoding == Encoding::Base64 ? decode_base64(data) : std::string();
}

} // namespace

std::optional<std::string> photo_of(const Card& card) {
    for (const ContentLine& line : card.lines()) {
        if (std::string bytes = inline_photo(line); !bytes.empty()) return bytes;
    }
    return std::nullopt;
}

std::optional<std::string> with_photo(const Card& card, std::string_view bytes) {
    if (photo_of(card) == bytes) return std::string(card.text());
    const auto& lines = card.lines();
    const auto shown = std::ranges::find_if(lines, [](const ContentLine& line) { return !inline_photo(line).empty(); });
    std::string raw = LineWriter(card).photo_line(bytes);
    Splice splice(card);
    if (shown == lines.end()) {
        splice.append(std::move(raw));
    } else {
        splice.replace(*shown, std::move(raw));
    }
    std::string text = splice.result();
    if (photo_of(Card(text)) != bytes) return std::nullopt;
    return text;
}

std::string without_photo(const Card& card) {
    Splice splice(card);
    for (const ContentLine& line : card.lines()) {
        if (!inline_photo(line).empty()) splice.remove(line);
    }
    return splice.result();
}

} // namespace kivrel::platform::vcard
