/*
 * Sets, adds or deletes a value that fills one line, then keeps the other values of its type under
 * the properties they had. with_field notes the arrangement before the edit, changes the line
 * through a Splice and parses the result again. with_arrangement then compares the new layout with
 * the noted one and writes pins for what would otherwise have moved.
 */
#include "platform/phone/vcard/field_editing.h"

#include <algorithm>

#include "platform/phone/vcard/layout.h"
#include "platform/phone/vcard/line_text.h"
#include "platform/phone/vcard/line_writer.h"
#include "platform/phone/vcard/splice.h"
#include "platform/system/encoding.h"

namespace kivrel::platform::vcard {
namespace {

// Letters pass in lower case only, and a blank does not pass, so `555 0100` is written as ordinary
// text.
bool fits_tel_uri(std::u16string_view number) {
    return number.find_first_not_of(u"0123456789+-.()*;=abcdefghijklmnopqrstuvwxyz") == std::u16string_view::npos;
}

// A line that held a tel URI keeps that form if the new number fits it; otherwise the text is
// escaped with the former value at hand.
std::string rewritten(const Card& card, const ContentLine& line, std::u16string_view text) {
    const LineWriter writer(card);
    const LineText former(&line, card.version());
    if (line.tag == Tag::Telephone && is_tel_uri(former) && fits_tel_uri(text)) {
        return writer.rewritten(line, std::string(kTelScheme) + to_utf8(text));
    }
    return writer.rewritten(line, writer.escape(text, line.tag, former.escaped()));
}

/// The line that shows the property or, for one that a card has once, a line of its name that was left empty.
const ContentLine* line_to_rewrite(const Card& card, const Layout& layout, const Mapping& mapping) {
    if (const ContentLine* line = layout.line(mapping.id)) return line;
    // A card may hold several numbers and addresses, so a line of that name may belong to another
    // property. Null makes with_field write a new line.
    return mapping.tag == Tag::Telephone || mapping.tag == Tag::Email ? nullptr : card.find(mapping.tag);
}

/// Before the line of a later kind of the same type, so that their order says which is which.
void insert(Splice& splice, const Layout& layout, PropertyId id, std::string raw) {
    // Passes over later kinds that have no line; when none is left, the new line is appended.
    std::optional<PropertyId> later = successor(id);
    while (later && !layout.line(*later)) later = successor(*later);
    if (later) {
        splice.insert_before(*layout.line(*later), std::move(raw));
    } else {
        splice.append(std::move(raw));
    }
}

/// Only those that are needed, which for most cards is none.
Pins pins_for(const Card& card, const Pins& wanted) {
    Pins pins;
    for (;;) {
        // Laid out anew each time, as the result depends on the pins so far. Each pass adds a
        // wanted pin for a property that has none yet, so the loop ends after at most as many
        // additions as `wanted` has entries.
        const Pins actual = Layout(card, pins).arrangement();
        const auto stray = std::ranges::find_if(
            wanted, [&](const auto& pin) { return !pins.contains(pin.first) && std::ranges::count(actual, pin) == 0; });
        if (stray == wanted.end()) return pins;
        pins.insert(*stray);
    }
}

std::string with_arrangement(const Card& card, const Pins& wanted) {
    const std::string pins = format_pins(pins_for(card, wanted));
    const ContentLine* line = card.find(Tag::Pins);
    // Pins that already read like this leave the text untouched.
    if (pins == LineText(line, card.version()).escaped()) return std::string(card.text());

    Splice splice(card);
    std::string raw = pins.empty() ? "" : LineWriter(card).new_line(Tag::Pins, pins);
    if (line) {
        splice.replace(*line, std::move(raw));
    } else {
        splice.append(std::move(raw));
    }
    return splice.result();
}

} // namespace

std::string with_field(const Card& card, const PropertyValue& value) {
    const Layout layout(card);
    const Mapping& mapping = mapping_of(value.id);
    const ContentLine* line = line_to_rewrite(card, layout, mapping);
    // Must come from the layout before the edit; only the entry of the changed value is then
    // erased or replaced.
    Pins wanted = layout.arrangement();
    Splice splice(card);
    if (value.text.empty()) {
        if (line) splice.remove(*line);
        wanted.erase(value.id);
    } else {
        const LineWriter writer(card);
        std::string raw = line ? rewritten(card, *line, value.text)
                               : writer.new_line(mapping.tag, writer.escape(value.text, mapping.tag), mapping.types);
        // Parsed by LineReader first, so the fingerprint is taken from a line as reading the card
        // yields it. This has to happen before `raw` is moved away.
        wanted[value.id] = layout.fingerprint(LineReader(raw).next());
        if (line) {
            splice.replace(*line, std::move(raw));
        } else {
            insert(splice, layout, value.id, std::move(raw));
        }
    }
    std::string text = splice.result();
    // Without alternatives there is no other property to be confused with, and so nothing to pin.
    if (alternatives(value.id).empty()) return text;
    const Card edited(text);
    // A defective result goes back without pins; with_values rejects it when reading it back.
    return edited.defect() == Defect::None ? with_arrangement(edited, wanted) : text;
}

} // namespace kivrel::platform::vcard
