/*
 * Decides which line of a card is shown as which property, and reads a property's text from the
 * line that holds it. The constructor does all the placing: parts of N and ORG, then pinned lines,
 * then lines with a telling type, then whatever is left. A later step never pushes out a line that
 * an earlier one placed, so the order of the steps is the order of precedence. After that lines_
 * stays as it is, and the const methods decode texts from it on demand.
 */
#include "platform/phone/vcard/layout.h"

#include "platform/phone/stable_hash.h"
#include "platform/phone/vcard/ascii.h"
#include "platform/phone/vcard/codecs.h"
#include "platform/phone/vcard/line_text.h"
#include "platform/system/encoding.h"

namespace kivrel::platform::vcard {

Layout::Layout(const Card& card) : Layout(card, parse_pins(LineText(card.find(Tag::Pins), card.version()).escaped())) {}

Layout::Layout(const Card& card, const Pins& pins) : card_(card), version_(card.version()) {
    place_components();
    std::vector<Candidate> candidates = find_candidates();
    place_pinned(candidates, pins);
    // Guesses wait for the second loop. With "TEL:1" before "TEL;CELL:2", the second number gets
    // Mobile, and the first is then lent Home2Tel, the first free voice kind.
    for (Candidate& candidate : candidates) {
        if (!candidate.claim.is_guess) place_by_type(candidate);
    }
    for (Candidate& candidate : candidates) {
        place_by_type(candidate);
        place_anywhere(candidate);
    }
}

void Layout::place_components() {
    const ContentLine* name = card_.find(Tag::Name);
    const ContentLine* organization = card_.find(Tag::Organization);
    // The parts of one name share a single line pointer, and text() picks the component later. The
    // other places start out null, which place() takes to mean free.
    std::ranges::transform(mappings(), lines_.begin(), [&](const Mapping& mapping) -> const ContentLine* {
        if (!mapping.is_component()) return nullptr;
        return mapping.tag == Tag::Name ? name : organization;
    });
}

std::vector<Layout::Candidate> Layout::find_candidates() const {
    std::vector<Candidate> candidates;
    candidates.reserve(card_.lines().size());
    for (const ContentLine& line : card_.lines()) {
        const std::optional<Claim> claim = claim_of(line);
        if (!claim) continue;
        const LineText text(&line, version_);
        const bool is_bare_scheme = line.tag == Tag::Telephone && same_word(text.escaped(), kTelScheme);
        // A line without a value, or with nothing after "tel:", must not use up a place that a
        // real number could have.
        if (!text.escaped().empty() && !is_bare_scheme) candidates.push_back({&line, *claim});
    }
    return candidates;
}

void Layout::place_pinned(std::vector<Candidate>& candidates, const Pins& pins) {
    for (const auto& [id, pinned] : pins) {
        for (Candidate& candidate : candidates) {
            // A pin counts only if the line could be shown so anyway; one that matches no line has
            // no effect. Of two lines with equal fingerprints, the first that is not yet placed
            // gets the pin.
            const bool may_be_shown_so = std::ranges::count(alternatives(candidate.claim.id), id) > 0;
            if (may_be_shown_so && fingerprint(*candidate.line) == pinned) place(candidate, id);
        }
    }
}

void Layout::place_by_type(Candidate& candidate) {
    for (std::optional id = candidate.claim.id; id && !candidate.is_placed; id = successor(*id)) place(candidate, *id);
}

void Layout::place_anywhere(Candidate& candidate) {
    if (candidate.is_placed) return;
    // The list is empty for faxes, pagers and single properties such as a nickname, so a surplus
    // line of those kinds stays unplaced.
    for (const PropertyId id : alternatives(candidate.claim.id)) place(candidate, id);
}

void Layout::place(Candidate& candidate, PropertyId id) {
    const ContentLine*& holder = lines_[property_index(id)];
    if (holder || candidate.is_placed) return;
    holder = candidate.line;
    candidate.is_placed = true;
}

std::u16string Layout::whole_text(const ContentLine& line) const {
    const LineText text(&line, version_);
    if (line.tag != Tag::Telephone || !is_tel_uri(text)) return text.whole();
    return from_utf8(decode_percent(to_utf8(text.whole()).substr(kTelScheme.size())));
}

std::u16string Layout::name_from_formatted_name() const {
    if (!LineText(card_.find(Tag::Name), version_).has_only_separators()) return {};
    const LineText formatted(card_.find(Tag::FormattedName), version_);
    // A blank FN is what writing a blank part of N leaves, and is no name of its own.
    if (trimmed(formatted.escaped()).empty()) return {};
    std::u16string name = formatted.whole();
    // Asking for Company here does not recurse: text() comes back to this method only for
    // FirstName.
    return name == text(PropertyId::Company) ? std::u16string() : name;
}

std::u16string Layout::text(PropertyId id) const {
    if (id == PropertyId::FirstName) {
        if (std::u16string name = name_from_formatted_name(); !name.empty()) return name;
    }
    const std::size_t index = property_index(id);
    if (!lines_[index]) return {};
    const Mapping& mapping = mappings()[index];
    if (!mapping.is_component()) return whole_text(*lines_[index]);
    return LineText(lines_[index], version_).component(mapping.component);
}

std::vector<PropertyValue> Layout::values() const {
    std::array<PropertyValue, kContactProperties.size()> found;
    auto end = found.begin();
    for (std::size_t index = 0; index < lines_.size(); ++index) {
        const PropertyId id = kContactProperties[index];
        if (!lines_[index] && id != PropertyId::FirstName) continue;
        *end = {id, text(id)};
        // An empty text leaves the end where it is, so the next property overwrites that slot.
        if (!end->text.empty()) ++end;
    }
    return {std::make_move_iterator(found.begin()), std::make_move_iterator(end)};
}

Fingerprint Layout::fingerprint(const ContentLine& line) const {
    // The claimed kind goes into the hash with the decoded text, so folding a line differently
    // keeps its fingerprint, while the same number under another type gets a different one.
    const auto kind = static_cast<std::uint64_t>(claim_of(line).value_or(Claim{}).id);
    return static_cast<Fingerprint>(stable_hash<char16_t>(whole_text(line), kind));
}

Pins Layout::arrangement() const {
    Pins pins;
    for (const PropertyId id : kContactProperties) {
        if (line(id) && !alternatives(id).empty()) pins.emplace(id, fingerprint(*line(id)));
    }
    return pins;
}

} // namespace kivrel::platform::vcard
