#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/phone/vcard/card.h"

namespace kivrel::platform::vcard {

/// A line's value with its folding, encoding and charset undone. The usual line has none, and is not copied.
class LineText {
public:
    /// A null line has the empty text.
    LineText(const ContentLine* line, Version version);

    /// UTF-8 that still has its backslash escapes.
    std::string_view escaped() const { return decoded_ ? *decoded_ : raw_; }

    std::u16string whole() const { return unescape(escaped()); }

    /// One of the parts between semicolons; empty when there are fewer.
    std::u16string component(std::size_t index) const;

    /// All the parts, still escaped, so that those that are not edited can be written back as they were.
    std::vector<std::string> escaped_components() const;

    bool has_only_separators() const { return escaped().find_first_not_of("; \t") == std::string_view::npos; }

private:
    std::u16string unescape(std::string_view text) const;

    std::string_view raw_;
    std::optional<std::string> decoded_;
    Version version_;
};

/// Whether a value, or a component of one, has commas that separate: "Jo,Johnny" is two nicknames.
bool is_list(std::string_view escaped);

inline constexpr std::string_view kTelScheme = "tel:";

/// Whether a telephone line has its number as a `tel:` address.
bool is_tel_uri(const LineText& text);

} // namespace kivrel::platform::vcard
