#pragma once

#include <string_view>
#include <vector>

#include "platform/phone/vcard/content_line.h"
#include "platform/phone/vcard/line_reader.h"

namespace kivrel::platform::vcard {

enum class Version { V21, V30, V40 };

/// Why a text is not exactly one complete card.
enum class Defect { None, Binary, NotACard, Incomplete, SeveralCards, TextAfterEnd, TooManyLines };

std::string_view describe(Defect defect);

/// The lines of a vCard 2.1, 3.0 or 4.0. It borrows the text.
class Card {
public:
    explicit Card(std::string_view text);
    Card(const Card&) = delete;
    Card& operator=(const Card&) = delete;

    /// Nothing else means anything unless this is `Defect::None`.
    Defect defect() const { return defect_; }

    std::string_view text() const { return text_; }
    Version version() const;
    std::string_view line_end() const { return lines_.front().line_end(); }

    /// From BEGIN to END, without the lines of a card nested in an AGENT.
    const std::vector<ContentLine>& lines() const { return lines_; }

    /// The first such line, or null.
    const ContentLine* find(Tag tag) const;

private:
    Defect read_begin();
    Defect read_body();
    Defect read_trailer();
    void skip_nested_card();

    std::string_view text_;
    LineReader reader_;
    std::vector<ContentLine> lines_;
    Defect defect_ = Defect::None;
};

} // namespace kivrel::platform::vcard
