#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "contacts/model/contact_record.h"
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

/// The lower-cased beginnings of a contact's three names. They decide most filters, and an array of them is
/// small enough to be scanned at every key.
struct NameStarts {
    static constexpr std::size_t kLength = 4;

    explicit NameStarts(const ContactRecord& record);

    std::array<std::array<char16_t, kLength>, 3> names{};  ///< Padded with zeros.
};

/// The words typed on the dial pad. A contact passes when each word matches the beginning of a different one of
/// its first name, last name and company.
class DialPadFilter {
public:
    /// `keypad` gives the lower-case letters that a key stands for; a key that it lacks stands for itself.
    explicit DialPadFilter(KeyValueFile keypad) : keypad_(std::move(keypad)) {}

    void set_words(std::vector<std::u16string> words);
    bool empty() const { return filter_words_.empty(); }

    FilterMatch match(const ContactRecord& record) const;

    /// The same verdict as `match`, but the record is only read when its `starts` leave a doubt.
    bool passes(const NameStarts& starts, const ContactRecord& record) const;

private:
    KeyValueFile keypad_;
    std::vector<std::u16string> filter_words_;
};

}  // namespace kivrel::contacts
