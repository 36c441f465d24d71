/*
 * Walks once through the text, one physical line ahead of what it has taken, and joins physical
 * lines into content lines. The end of the upcoming line is always known, so next() can look at
 * that line before deciding whether it still belongs to the current one.
 */
#include "platform/phone/vcard/line_reader.h"

#include "platform/phone/vcard/ascii.h"
#include "platform/phone/vcard/codecs.h"

namespace kivrel::platform::vcard {

LineReader::LineReader(std::string_view text) : text_(text), next_feed_(text.find('\n')) {
    find_upcoming_end();
}

ContentLine LineReader::next() {
    const std::size_t start = next_;
    take_physical_line();
    const std::size_t first_end = taken_end_;
    take_folded_lines();

    ContentLine line;
    const std::size_t head_size = find_unquoted(text_.substr(start, taken_end_ - start), ':');
    if (head_size != std::string_view::npos) {
        const std::string_view head = text_.substr(start, head_size);
        const std::size_t value_start = start + head_size + 1;
        // The line keeps views into its head, so an unfolded copy needs an owner whose elements do
        // not move when more are added.
        line.read_head(value_start > first_end ? unfolded_heads_.emplace_front(unfold(head)) : head);
        line.value = text_.substr(value_start, taken_end_ - value_start);
        // Runs after read_head(), because continues() depends on the encoding found there.
        while (continues(line)) {
            take_physical_line();
            take_folded_lines();
            line.value = text_.substr(value_start, taken_end_ - value_start);
        }
    }
    line.is_folded = taken_end_ != first_end;
    line.raw = text_.substr(start, next_ - start);
    return line;
}

void LineReader::take_physical_line() {
    taken_end_ = upcoming_end_;
    next_ = taken_end_ + line_end_size(text_.substr(taken_end_));
    find_upcoming_end();
}

void LineReader::take_folded_lines() {
    while (!at_end() && is_blank(text_[next_])) take_physical_line();
}

// Version 2.1 has two ways to go on without indenting: after a soft break, and in a block of base64.
bool LineReader::continues(const ContentLine& line) const {
    if (at_end()) return false;
    if (line.ends_in_soft_break()) return !same_word(trimmed(upcoming()), "END:VCARD");
    // taken_end_ leaves out the last line ending, so a value that ends in one has just taken in an
    // empty line, which closes the block.
    const bool has_had_empty_line = !line.value.empty() && is_line_end(line.value.back());
    return line.encoding == Encoding::Base64 && !has_had_empty_line && is_base64(trimmed(upcoming()));
}

void LineReader::find_upcoming_end() {
    if (next_feed_ < next_) next_feed_ = text_.find('\n', next_);
    const std::string_view until_feed = text_.substr(0, next_feed_);
    // For "A\r\nB" the feed is at 2 and the CR at 1, so the line ends at 1. Without a feed the
    // search runs to the end of the text.
    upcoming_end_ = std::min(until_feed.find('\r', next_), until_feed.size());
}

} // namespace kivrel::platform::vcard
