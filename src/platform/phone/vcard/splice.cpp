/*
 * Collects changes as byte ranges of the card's text and applies them in one pass, so the order of
 * the calls matters only between insertions at the same place. The lines passed in must belong to
 * the borrowed card, because their offsets are taken from where their raw text lies in it.
 */
#include "platform/phone/vcard/splice.h"

#include "platform/phone/vcard/ascii.h"

namespace kivrel::platform::vcard {

void Splice::replace(const ContentLine& line, std::string raw) {
    add(line.raw, std::move(raw));
}

void Splice::insert_before(const ContentLine& line, std::string raw) {
    add(line.raw.substr(0, 0), std::move(raw));
}

void Splice::append(std::string raw) {
    const ContentLine& end = card_.lines().back();
    // Needs a card of at least two lines. The new line goes before the last one, or one earlier
    // where a soft break would join it to the line above.
    const ContentLine& last = *(&end - 1);
    insert_before(last.ends_in_soft_break() ? last : end, std::move(raw));
}

void Splice::remove(const ContentLine& line) {
    add(line.raw, {});
    if (line.group().empty()) return;
    std::vector<const ContentLine*> labels;
    for (const ContentLine& other : card_.lines()) {
        if (&other == &line || !same_word(other.group(), line.group())) continue;
        if (other.tag != Tag::Label) return;
        labels.push_back(&other);
    }
    for (const ContentLine* label : labels) add(label->raw, {});
}

void Splice::add(std::string_view old, std::string raw) {
    Change change{static_cast<std::size_t>(old.data() - card_.text().data()), old.size(), std::move(raw)};
    // An insertion has size 0 and so sorts before a replacement at the same start: both are
    // applied, insertion first.
    const auto place = [](const Change& c) { return std::pair(c.start, c.size); };
    const auto next = std::ranges::upper_bound(changes_, place(change), {}, place);
    changes_.insert(next, std::move(change));
}

std::string Splice::result() const {
    std::string text;
    std::size_t copied = 0;
    for (const Change& change : changes_) {
        text.append(card_.text().substr(copied, change.start - copied)).append(change.raw);
        copied = change.start + change.size;
    }
    return text.append(card_.text().substr(copied));
}

} // namespace kivrel::platform::vcard
