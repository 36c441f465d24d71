/*
 * Builds the rows of the main screen's menus and carries out the commands that need no more than
 * the document, the contact store or the application. menu_items picks the builder for a menu id,
 * and the ids of the rows double as command ids, some of which run_plain_command acts on. The rows
 * are made afresh on each call, so they follow the current sorting, the contacts, and the
 * languages and skins at hand. Both sides of sorting work from one table.
 */
#include "contacts/screens/main/menus.h"

#include "contacts/model/document.h"
#include "contacts/model/test_contacts.h"
#include "contacts/screens/menu_style.h"
#include "host/application.h"
#include "host/resource_choice.h"
#include "utility/log.h"

namespace kivrel::contacts {
namespace {

using Items = std::vector<MenuItem>;

constexpr int kTestContactCount = 100;

// Gives sort_menu its rows, in this order, and run_plain_command its effects, so a sorting added
// here gets both.
constexpr std::pair<const char16_t*, Sorting> kSortCommands[] = {{u"SortByFirstname", Sorting::ByFirstName},
                                                                 {u"SortByLastname", Sorting::ByLastName},
                                                                 {u"SortByCompany", Sorting::ByCompany}};

Items main_menu() {
    Items items{styled_item(kButtonRowId, kButtonsMenuRow), {u"NewContact"}};
    // The three commands for test data appear only while logging is on.
    if (is_log_enabled()) items.insert(items.end(), {{u"AddContacts"}, {u"BindContacts"}, {u"EraseContacts"}});
    items.push_back({u"Sort"});
    if (has_several_languages()) items.push_back({u"Language"});
    if (has_several_skins()) items.push_back({u"Skin"});
    items.push_back(cancel_item());
    return items;
}

Items sort_menu() {
    Items items;
    for (const auto& [id, sorting] : kSortCommands) {
        // The sortings in the table differ, so at most one row is checked.
        items.push_back({.id = id, .checked = sorting == Document::get_instance()->sorting()});
    }
    items.push_back(cancel_item());
    return items;
}

Items unknown_caller_menu() {
    Items items{{u"Add2NewContact"}};
    // While the document's sorted list is empty there is no contact to add to, and the row is left
    // out.
    if (!Document::get_instance()->sorted().empty()) items.push_back({u"Add2Existing"});
    items.insert(items.end(), {{u"SendSMS"}, cancel_item()});
    return items;
}

} // namespace

std::vector<MenuItem> menu_items(std::u16string_view id) {
    if (id == u"MainMenu") return main_menu();
    if (id == u"Sort") return sort_menu();
    if (id == u"RecentClickKnownContact") return {{u"OpenContact"}, {u"SendSMS"}, cancel_item()};
    if (id == u"RecentClickUnknownContact") return unknown_caller_menu();
    // The one menu here without a cancel row.
    if (id == u"NewOrUpdateContact") return {MenuItem{u"Add2NewContact"}, MenuItem{u"Add2Existing"}};
    return {};
}

void run_plain_command(std::u16string_view id) {
    Document& document = *Document::get_instance();
    // The ids compared here and below all differ, so one call carries out one command at most.
    for (const auto& [sort_id, sorting] : kSortCommands) {
        if (id == sort_id) document.set_sorting(sorting);
    }
    if (id == u"AddContacts") add_test_contacts(document.store(), kTestContactCount);
    if (id == u"BindContacts") document.bind_contacts();
    if (id == u"EraseContacts") erase_contacts(document.store(), EraseScope::AllContacts);
    if (id == u"Minimize") Application::instance()->minimize();
    if (id == u"Exit") Application::instance()->quit();
}

} // namespace kivrel::contacts
