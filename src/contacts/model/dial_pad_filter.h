#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "contacts/model/contact_record.h"
#include "contacts/model/filter_word.h"
#include "utility/key_value_file.h"

namespace kivrel::contacts {

/// How a contact fares against the filter. The lengths are those of the names' matched beginnings, to be
/// highlighted; they are given whether or not the contact passes.
struct FilterMatch {
    bool passes = false;
    int first_len = 0;
    int last_len = 0;
    int company_len = 0;

    bool operator==(const FilterMatch&) const = default;
};

/// The beginnings of a contact's three names. They decide most filters, and an array of them is small enough to be
/// scanned at every key.
using NameStarts = std::array<NameStart, 3>;

NameStarts name_starts(const ContactRecord& record);

/// The words of a dial pad's text, lower-cased and in the order typed. The digit 1 separates them.
std::vector<std::u16string> split_filter_words(std::u16string_view text);

/// The words typed on the dial pad. A contact passes when each word matches the beginning of a different one of
/// its first name, last name and company. The longest word chooses first, and takes the first name that it can.
class DialPadFilter {
public:
    explicit DialPadFilter(KeyValueFile keypad) : keypad_(std::move(keypad)) {}

    void set_words(std::vector<std::u16string> words);
    bool empty() const { return filter_words_.empty(); }

    FilterMatch match(const ContactRecord& record) const;

    /// The same verdict as `match`, but the record is only read when its `starts` leave a doubt.
    bool passes(const NameStarts& starts, const ContactRecord& record) const;

private:
    KeyValueFile keypad_;
    std::vector<FilterWord> filter_words_; ///< Longest first.
};

} // namespace kivrel::contacts
