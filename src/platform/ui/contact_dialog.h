#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kivrel::platform {

// The system's own view of a contact: a plain, modal form with a labelled line for each row.

struct ContactRow {
    std::u16string_view label;
    std::u16string text;
};

struct EditedRow {
    std::size_t index = 0;
    std::u16string text;
};

/// Shows the rows that have a text.
void view_contact_dialog(std::span<const ContactRow> rows);

/// Shows all rows, and returns those that the user changed and saved.
std::vector<EditedRow> edit_contact_dialog(std::span<const ContactRow> rows);

} // namespace kivrel::platform
