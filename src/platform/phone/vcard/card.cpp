/*
 * Checks during construction that a text holds exactly one complete card, and keeps its lines as
 * views into that text. Three steps share one reader, each carrying on where the last one stopped:
 * the BEGIN line, the lines up to END, and what comes after. The first defect ends the reading, so
 * the lines gathered by then may be only part of a card. Lookups work on the stored lines, which
 * do not change afterwards.
 */
#include "platform/phone/vcard/card.h"

#include "platform/phone/vcard/ascii.h"

namespace kivrel::platform::vcard {
namespace {

constexpr std::size_t kUsualLineCount = 24;
constexpr std::size_t kMaxLineCount = 10'000;

std::string_view without_byte_order_mark(std::string_view text) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    return text.starts_with(kMark) ? text.substr(kMark.size()) : text;
}

bool is_empty(std::string_view text) {
    constexpr char kDosEndOfFile = '\x1A';
    return std::ranges::all_of(text, [](char c) { return is_blank(c) || is_line_end(c) || c == kDosEndOfFile; });
}

bool is_marker(const ContentLine& line, Tag tag) {
    constexpr std::string_view kWord = "VCARD";
    if (line.tag != tag) return false;
    const std::string_view value = trimmed(line.value);
    // Blanks and line endings may follow the word, but `VCARDS` leaves an `S` and is no marker.
    return starts_with_word(value, kWord) && is_empty(value.substr(kWord.size()));
}

} // namespace

std::string_view describe(Defect defect) {
    switch (defect) {
    case Defect::None: break;
    case Defect::Binary: return "it is not a text file";
    case Defect::NotACard: return "it does not start with BEGIN:VCARD";
    case Defect::Incomplete: return "it ends before END:VCARD";
    case Defect::SeveralCards: return "it holds more than one card";
    case Defect::TextAfterEnd: return "it goes on after END:VCARD";
    case Defect::TooManyLines: return "it has too many lines for a card";
    }
    return {};
}

// Only the reader starts after a byte order mark; `text()` still returns the input with it.
Card::Card(std::string_view text) : text_(text), reader_(without_byte_order_mark(text)) {
    lines_.reserve(kUsualLineCount);
    defect_ = text.find('\0') == std::string_view::npos ? read_begin() : Defect::Binary;
    if (defect_ == Defect::None) defect_ = read_body();
    if (defect_ == Defect::None) defect_ = read_trailer();
}

Defect Card::read_begin() {
    while (!reader_.at_end()) {
        const ContentLine line = reader_.next();
        if (is_empty(line.raw)) continue;
        lines_.push_back(line);
        if (is_marker(line, Tag::Begin)) return Defect::None;
        // Asks whether the line is a beginning of BEGIN:VCARD, not the reverse: a text cut off
        // after `BEGIN:VC` is incomplete, while `HELLO` is no card.
        return starts_with_word("BEGIN:VCARD", line.raw) ? Defect::Incomplete : Defect::NotACard;
    }
    return Defect::Incomplete;
}

Defect Card::read_body() {
    while (!reader_.at_end()) {
        if (lines_.size() == kMaxLineCount) return Defect::TooManyLines;
        const ContentLine line = reader_.next();
        if (!is_marker(line, Tag::Begin)) {
            lines_.push_back(line);
            if (is_marker(line, Tag::End)) return Defect::None;
        } else if (lines_.back().tag == Tag::Agent) {
            // Nothing nested is stored, so AGENT stays the last line. `back()` is valid because
            // read_begin has stored the BEGIN line.
            skip_nested_card();
        } else {
            return Defect::SeveralCards;
        }
    }
    return Defect::Incomplete;
}

// Starts at depth 1 for the BEGIN already read, so cards nested deeper are skipped too. If the
// text ends first, read_body reports Incomplete.
void Card::skip_nested_card() {
    for (int depth = 1; depth > 0 && !reader_.at_end();) {
        const ContentLine line = reader_.next();
        if (is_marker(line, Tag::Begin)) ++depth;
        if (is_marker(line, Tag::End)) --depth;
    }
}

Defect Card::read_trailer() {
    while (!reader_.at_end()) {
        const ContentLine line = reader_.next();
        if (!is_empty(line.raw)) return is_marker(line, Tag::Begin) ? Defect::SeveralCards : Defect::TextAfterEnd;
    }
    return Defect::None;
}

// The first digit decides, and a missing or unrecognised version counts as 3.0.
Version Card::version() const {
    const ContentLine* line = find(Tag::Version);
    const std::string_view number = line ? trimmed(line->value) : "";
    if (number.starts_with('2')) return Version::V21;
    return number.starts_with('4') ? Version::V40 : Version::V30;
}

const ContentLine* Card::find(Tag tag) const {
    const auto line = std::ranges::find(lines_, tag, &ContentLine::tag);
    return line == lines_.end() ? nullptr : &*line;
}

} // namespace kivrel::platform::vcard
