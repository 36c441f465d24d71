#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/phone/vcard/card.h"

namespace kivrel::platform::vcard {

/// Changes to some lines of a card, which it borrows. All other bytes are copied as they are.
class Splice {
public:
    explicit Splice(const Card& card) : card_(card) {}

    void replace(const ContentLine& line, std::string raw);
    void insert_before(const ContentLine& line, std::string raw);

    /// Puts a line at the end of the card.
    void append(std::string raw);

    /// Takes the line's label along when nothing else of its group is left to be labelled.
    void remove(const ContentLine& line);

    std::string result() const;

private:
    struct Change {
        std::size_t start;
        std::size_t size;
        std::string raw;
    };

    void add(std::string_view old, std::string raw);

    const Card& card_;
    /// By their start.
    std::vector<Change> changes_;
};

} // namespace kivrel::platform::vcard
