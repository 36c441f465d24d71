#pragma once

#include <string>
#include <string_view>

#include "platform/phone/vcard/card.h"

namespace kivrel::platform::vcard {

/// What a card can hold of a text: line breaks become LF, and the other control characters but tab are dropped.
std::u16string storable(std::u16string_view text);

/// Writes lines in the dialect of one card, each complete with its line ending. No text can make more than one.
class LineWriter {
public:
    explicit LineWriter(const Card& card) : version_(card.version()), line_end_(card.line_end()) {}

    /// A storable text as the value, or as one component, of such a line. In the place of a `former` one that was a
    /// list of names, it is a list too.
    std::string escape(std::u16string_view text, Tag tag, std::string_view former = {}) const;

    /// `types` are separated by commas.
    std::string new_line(Tag tag, std::string_view escaped, std::string_view types = {}) const;

    /// The line with another value. It keeps its group and every parameter that is still true.
    std::string rewritten(const ContentLine& line, std::string_view escaped) const;

    std::string photo_line(std::string_view bytes) const;

private:
    std::string type_parameters(std::string_view types) const;

    Version version_;
    std::string_view line_end_;
};

} // namespace kivrel::platform::vcard
