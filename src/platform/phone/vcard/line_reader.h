#pragma once

#include <forward_list>
#include <string>
#include <string_view>

#include "platform/phone/vcard/content_line.h"

namespace kivrel::platform::vcard {

/// Cuts a text into content lines, which together hold every byte of it. They are valid while the text and the
/// reader live.
class LineReader {
public:
    explicit LineReader(std::string_view text);

    bool at_end() const { return next_ == text_.size(); }

    /// A line without a colon comes back as `Tag::Other` with no name and no value.
    ContentLine next();

private:
    void take_physical_line();
    void take_folded_lines();
    bool continues(const ContentLine& line) const;
    std::string_view upcoming() const { return text_.substr(next_, upcoming_end_ - next_); }
    void find_upcoming_end();

    std::string_view text_;
    /// Where the last physical line taken ends, without and with its line ending.
    std::size_t taken_end_ = 0;
    std::size_t next_ = 0;
    std::size_t upcoming_end_ = 0;
    /// Remembered, so that a file that has only CRs is not searched to its end for every line.
    std::size_t next_feed_;
    std::forward_list<std::string> unfolded_heads_;
};

} // namespace kivrel::platform::vcard
