/*
 * Splits the dial pad's text into words and tests contacts' names against them. set_words puts the
 * longest word first, and both tests rely on that: match lets it claim a name before the others,
 * and passes uses it to reject contacts by their name starts before turning to match.
 */
#include "contacts/model/dial_pad_filter.h"

#include <algorithm>

#include "utility/text.h"

namespace kivrel::contacts {
namespace {

constexpr char16_t kWordSeparator = u'1';

bool longer_word_first(const std::u16string& a, const std::u16string& b) {
    return a.size() > b.size();
}

/// One of a contact's names, and how much of it a word has matched.
struct Name {
    std::u16string_view text;
    int matched = 0;

    bool claim(const FilterWord& word) {
        // A name already claimed is closed to further words, so each word needs a name of its own.
        if (matched != 0 || !word.match_word(text)) return false;
        matched = static_cast<int>(word.size());
        return true;
    }
};

} // namespace

NameStarts name_starts(const ContactRecord& record) {
    return {name_start(record.first_name), name_start(record.last_name), name_start(record.company)};
}

std::vector<std::u16string> split_filter_words(std::u16string_view text) {
    std::vector<std::u16string> words;
    // "231456" gives "23" and "456"; text made of separators alone gives no words.
    for (std::size_t start = text.find_first_not_of(kWordSeparator); start < text.size();) {
        const std::size_t end = std::min(text.find(kWordSeparator, start), text.size());
        words.push_back(to_lower(text.substr(start, end - start)));
        start = end + 1;
    }
    return words;
}

void DialPadFilter::set_words(std::vector<std::u16string> words) {
    std::ranges::stable_sort(words, longer_word_first);
    filter_words_.clear();
    for (const std::u16string& word : words) filter_words_.emplace_back(word, keypad_);
}

FilterMatch DialPadFilter::match(const ContactRecord& record) const {
    Name first{record.first_name};
    Name last{record.last_name};
    Name company{record.company};
    bool passes = true;
    for (const FilterWord& word : filter_words_) {
        // The loop goes on after a failure, because the lengths of the other matches are still
        // wanted.
        if (!first.claim(word) && !last.claim(word) && !company.claim(word)) passes = false;
    }
    if (filter_words_.size() == 1) { // A lone word highlights every name that it matches.
        last.claim(filter_words_.front());
        company.claim(filter_words_.front());
    }
    return {passes, first.matched, last.matched, company.matched};
}

bool DialPadFilter::passes(const NameStarts& starts, const ContactRecord& record) const {
    if (empty()) return true;
    const FilterWord& longest = filter_words_.front();
    // If no name can take the longest word, the contact fails whatever the other words are.
    if (std::ranges::none_of(starts, [&](const NameStart& start) { return longest.may_match(start); })) return false;
    // For a single word that fits a name start, the check above has settled the matter; otherwise
    // the full names decide.
    return (filter_words_.size() == 1 && longest.fits_name_start()) || match(record).passes;
}

} // namespace kivrel::contacts
