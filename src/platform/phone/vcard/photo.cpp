/*
 * Reads, writes and removes the photo that a card holds inline. A line counts when its value
 * decodes to at least one byte, and the first such line is the one shown, so reading, replacing
 * and removing agree on which line they mean. Edits go through a Splice and leave the rest of the
 * text alone.
 */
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
    // A data URI says before its comma how it is encoded, so the line's own encoding is not asked:
    // `data:image/png;base64,AAAA` is Base64, while one without that word has just its percent
    // escapes decoded.
    if (starts_with_word(data, "data:") || starts_with_word(data, "data\\:")) {
        const bool says_base64 = take_until(data, ',').find("base64") != std::string_view::npos;
        return says_base64 ? decode_base64(decode_percent(data)) : decode_percent(data);
    }
    return line.encoding == Encoding::Base64 ? decode_base64(data) : std::string();
}

const ContentLine* shown_line(const Card& card) {
    const auto line = std::ranges::find_if(card.lines(), [](const auto& each) { return !inline_photo(each).empty(); });
    return line == card.lines().end() ? nullptr : &*line;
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
    std::string raw = LineWriter(card).photo_line(bytes);
    Splice splice(card);
    if (const ContentLine* shown = shown_line(card)) {
        splice.replace(*shown, std::move(raw));
    } else if (const ContentLine* link = card.find(Tag::Photo)) {
        splice.insert_before(*link, std::move(raw)); // Other programs show the first.
    } else {
        splice.append(std::move(raw));
    }
    std::string text = splice.result();
    // The result is parsed again, since only that proves that the new line reads back as the same
    // bytes. Empty bytes end here too: photo_of never returns an empty photo.
    if (photo_of(Card(text)) != bytes) return std::nullopt;
    return text;
}

std::string without_photo(const Card& card) {
    Splice splice(card);
    if (const ContentLine* shown = shown_line(card)) splice.remove(*shown);
    return splice.result();
}

} // namespace kivrel::platform::vcard
