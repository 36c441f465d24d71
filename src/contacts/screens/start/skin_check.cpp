/*
 * Tries out a candidate skin by building the main form, the rows of cards and lists, the
 * separators and the menu rows, with empty content where content is asked for. Nothing is caught
 * here: the first SkinError leaves check_skin and ends the trial, and a plain return means that
 * the skin has passed.
 */
#include "contacts/screens/start/skin_check.h"

#include "contacts/screens/card/contact_field_buttons.h"
#include "contacts/screens/card/contact_field_element.h"
#include "contacts/screens/card/contact_head.h"
#include "contacts/screens/editing/select_field_form_element.h"
#include "contacts/screens/lists/contacts_list_element.h"
#include "contacts/screens/lists/recents_list_element.h"
#include "contacts/screens/main/main_form.h"

namespace kivrel::contacts {
namespace {

// The object is destroyed as soon as it is built, because only an exception from its constructor
// matters.
template <typename Built, typename... Arguments>
void try_building(Arguments&&... arguments) {
    const Built built(std::forward<Arguments>(arguments)...);
}

} // namespace

void check_skin(Properties& candidate) {
    try_building<MainForm>(candidate, check_skin);

    // Stands in where a row asks for a listener, and outlives the rows that are given it.
    CardRowListener nobody;
    try_building<ContactHead>(candidate, CardContent(), nobody);
    try_building<ContactFieldElement>(candidate, CardContent(), nobody, ContactFieldKind::Mobile);
    try_building<ContactFieldButtons>(candidate, nobody);
    try_building<SelectFieldFormElement>(candidate, ContactFieldKind::Mobile, nullptr);
    try_building<ContactsListElement>(candidate, EntryList());
    try_building<RecentsListElement>(candidate, std::vector<RecentItem>(), nullptr);

    create_separator(candidate, FieldRow::Type::GroupSeparator);
    create_separator(candidate, FieldRow::Type::Separator);
    for (const auto node : {kMenuRow, kRedMenuRow, kButtonsMenuRow}) {
        // Declared inside the loop, so that each node is loaded into a fresh row.
        ListItem row;
        load_node(row, candidate, node);
    }
}

} // namespace kivrel::contacts
