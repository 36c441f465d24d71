#include "contacts/model/document.h"
#include "contacts/screens/failed_change.h"
#include "contacts/screens/main/main_form.h"
#include "contacts/screens/main/menus.h"
#include "contacts/screens/program_name.h"
#include "host/application.h"
#include "utility/system_queries.h"

namespace kivrel::contacts {
namespace {

constexpr std::u16string_view kOpenCommand = u"open:";

} // namespace

void MainForm::on_command(std::u16string_view text) {
    ApplicationListener::on_command(text);
    if (text == u"recents") return select_tab(Tab::Recents);
    if (text == u"favorites") return select_tab(Tab::Favorites);
    if (text == u"contacts") return select_tab(Tab::Contacts);

    const auto open = text.find(kOpenCommand);
    if (open != text.npos && text != kOpenCommand) open_number(text.substr(open + kOpenCommand.size()));
}

std::vector<MenuItem> MainForm::get_items(std::u16string_view id, std::u16string_view /*title*/) {
    std::vector<MenuItem> items = menu_items(id);
    if (id == u"MainMenu") return items;
    run_command(id);
    handle_language_and_skin(id, items);
    tabs_.show_menu_open(false);
    return items;
}

void MainForm::run_command(std::u16string_view id) {
    if (id == u"NewContact") new_contact();
    if (id == u"Help") execute_file(u"%app_path%/" + bundle().lookup(u"Help_link"), u"");
    if (id == u"RecentClickUnknownContact") pending_number_ = recents_.chosen_call().entry.number;
    if (id == u"SendSMS") Document::send_sms(recents_.chosen_call().entry.number);
    if (id == u"OpenContact" && recents_.chosen_call().contact) open_contact(*recents_.chosen_call().contact);
    if (id == u"Add2NewContact") kind_chooser_.show(nullptr, *this, SelectFieldForm::Offer::PhoneKinds);
    if (id == u"Add2Existing") {
        clear_filter();
        picker_.show();
    }
    run_plain_command(id);
}

void MainForm::handle_language_and_skin(std::u16string_view id, std::vector<MenuItem>& items) {
    if (handle_language_command(bundle(), kProgramName, id, items, kRedMenuRow)) {
        clear_filter();
        skin_reload_form_.show();
    }
    if (handle_skin_command(bundle(), kProgramName, id, items, kRedMenuRow, check_skin_)) skin_reload_form_.show();
}

void MainForm::on_contact_click(ContactSelectorContainer& source, const ContactEntry& entry) {
    if (&source == &contacts_) return open_contact(entry);
    kind_chooser_.show(&entry, *this, SelectFieldForm::Offer::PhoneKinds);
}

void MainForm::on_field_kind_chosen(const ContactEntry* contact, ContactFieldKind kind) {
    picker_.pop();
    const ContactField field{kind, pending_number_};
    if (contact) {
        const int oid = contact->record.oid;
        tell_if_failed(Document::get_instance()->store().update_field(oid, field).failure(), ContactChange::Edit, oid,
                       bundle());
    } else {
        create_and_edit({field});
    }
}

void MainForm::open_number(std::u16string_view number) {
    const ContactEntry* contact = Document::get_instance()->find_contact_by_number(number);
    if (contact) return open_contact(*contact);
    if (number.empty()) return new_contact();

    // If these are still open for an earlier number, they would save this one in its place.
    kind_chooser_.close();
    picker_.pop();
    pending_number_ = number;
    menu_.show(u"NewOrUpdateContact");
}

void MainForm::open_contact(const ContactEntry& entry) {
    close_screens_above();
    clear_filter();
    card_.set_contact(entry, CardMode::View);
}

void MainForm::new_contact() {
    close_screens_above();
    create_and_edit({});
}

void MainForm::create_and_edit(std::vector<ContactField> fields) {
    const auto created = Document::get_instance()->create_contact({.fields = std::move(fields)});
    if (created && *created) card_.set_contact(**created, CardMode::Edit);
    tell_if_failed(created.failure(), ContactChange::Create, 0, bundle());
}

void MainForm::close_screens_above() {
    Application& application = *Application::instance();
    for (Element* top = application.top_screen(); top && top != this; top = application.top_screen()) {
        application.pop_screen(*top, Animate::Yes);
    }
    tabs_.show_menu_open(false);
}

} // namespace kivrel::contacts
