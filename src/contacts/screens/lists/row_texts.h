#pragma once

#include <optional>
#include <string>
#include <vector>

#include "contacts/model/contact_entry.h"
#include "contacts/model/sorting.h"
#include "engine/widgets/rich_text_element.h"

namespace kivrel::contacts {

struct NameStyle {
    Font font;
    Color color;
};

struct ContactRowStyles {
    NameStyle second;   ///< The name that follows the one that the list is sorted by.
    NameStyle filtered; ///< The part of a name that the dial pad matched.
};

/// Writes a contact's two lines in the order of the Document's sorting, marking what its filter matched. A contact
/// without any name shows the value of its first field instead.
void fill_contact_row(const ContactEntry& entry, RichTextElement& big, RichTextElement& small,
                      const ContactRowStyles& styles);

/// The contact's name in one line; empty when it has none.
std::u16string display_name(const ContactEntry& entry, Sorting sorting);

/// The contact as its list row names it: its name, or else the value of its first field.
std::u16string listed_name(const ContactEntry& entry, Sorting sorting);

/// The contact's letter on the ruler; empty when it has no name.
std::u16string initial_letter(const ContactEntry& entry, Sorting sorting);

/// The initial letters of a list in that order, each once. It takes a binary search for each letter, not a walk.
std::vector<std::u16string> initial_letters(const EntryList& sorted, Sorting sorting);

/// The index of the first contact with that letter, found the same way.
std::optional<int> find_initial_letter(const EntryList& sorted, Sorting sorting, std::u16string_view letter);

} // namespace kivrel::contacts
