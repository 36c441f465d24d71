#pragma once

#include <cstdint>
#include <string_view>

namespace kivrel::platform::vcard {

/// The lines that the address book understands.
enum class Tag : std::uint8_t {
    Other,
    Begin,
    End,
    Version,
    Uid,
    Revision,
    Name,
    FormattedName,
    Organization,
    Telephone,
    Email,
    Url,
    Nickname,
    Title,
    Assistant,
    FileAs,
    Photo,
    Label,
    Agent,
    Pins,
};

Tag tag_of(std::string_view name);

/// The name under which a new line is written.
std::string_view name_of(Tag tag);

enum class Encoding : std::uint8_t { Plain, QuotedPrintable, Base64 };

/// `TYPE=CELL`, or just `CELL` as version 2.1 has it.
struct Parameter {
    std::string_view raw;
    /// Empty for a bare word.
    std::string_view name;
    std::string_view value;

    /// Takes the first one off a list such as `;TYPE=CELL;PREF`.
    static Parameter take(std::string_view& list);

    bool is_charset() const;
    bool is_type() const;
    Encoding encoding() const;
};

/// One property of a card, `group.NAME;parameters:value`, over as many lines of the file as it takes. It only points
/// into the card; nothing is decoded until somebody asks for it.
struct ContentLine {
    /// All its bytes, with the last line ending.
    std::string_view raw;
    /// The group and the name, as written.
    std::string_view full_name;
    /// Each with its leading semicolon.
    std::string_view parameters;
    std::string_view charset;
    /// Still folded, encoded and escaped.
    std::string_view value;
    Tag tag = Tag::Other;
    Encoding encoding = Encoding::Plain;
    bool is_folded = false;

    /// Fills in what the unfolded text before the colon says.
    void read_head(std::string_view head);

    std::string_view group() const;

    /// What follows the value. Only for a line that has one.
    std::string_view line_end() const { return {value.data() + value.size(), raw.data() + raw.size()}; }

    /// Whether its value would run on into a line that came after it.
    bool ends_in_soft_break() const { return encoding == Encoding::QuotedPrintable && value.ends_with('='); }
};

/// The place of the first such character outside double quotes; failing that, of the first at all.
std::size_t find_unquoted(std::string_view text, char wanted);

} // namespace kivrel::platform::vcard
