#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/phone/vcard/card.h"
#include "platform/phone/vcard/mapping.h"
#include "platform/phone/vcard/pins.h"

namespace kivrel::platform::vcard {

/// Which line of a card is shown as which property. It borrows the card.
class Layout {
public:
    /// With the card's own pins.
    explicit Layout(const Card& card);
    Layout(const Card& card, const Pins& pins);

    /// Null when the card has none.
    const ContentLine* line(PropertyId id) const { return lines_[property_index(id)]; }

    std::u16string text(PropertyId id) const;
    std::vector<PropertyValue> values() const;

    /// What stands in for the first name where N says nothing: FN, unless that only repeats the company.
    std::u16string name_from_formatted_name() const;

    Fingerprint fingerprint(const ContentLine& line) const;

    /// The pins that would hold every number and address where it is now.
    Pins arrangement() const;

private:
    struct Candidate {
        const ContentLine* line;
        Claim claim;
        bool is_placed = false;
    };

    std::vector<Candidate> find_candidates() const;
    void place_components();
    void place_pinned(std::vector<Candidate>& candidates, const Pins& pins);
    void place_by_type(Candidate& candidate);
    void place_anywhere(Candidate& candidate);
    void place(Candidate& candidate, PropertyId id);
    std::u16string whole_text(const ContentLine& line) const;

    const Card& card_;
    Version version_;
    std::array<const ContentLine*, kContactProperties.size()> lines_{};
};

} // namespace kivrel::platform::vcard
