#include "contacts/screens/main/main_form.h"

#include "contacts/model/document.h"
#include "engine/scene/binding.h"
#include "host/application.h"
#include "utility/log.h"
#include "utility/stopwatch.h"

namespace kivrel::contacts {

MainForm::MainForm(Properties& bundle, SkinCheck check_skin)
    : Screen(bundle),
      check_skin_(std::move(check_skin)),
      skin_reload_form_(bundle),
      menu_(bundle, *this, kMenuNode, kMenuRow),
      card_(bundle),
      kind_chooser_(bundle),
      picker_(bundle, *this),
      contacts_(bundle, *this),
      recents_(bundle, menu_),
      favorites_(bundle) {
    const Stopwatch stopwatch;
    bind_skin(bundle);
    get_log() << "MainForm() = " << stopwatch.elapsed() << "\n";
}

void MainForm::show() {
    on_resolution_changed();
    tabs_.update_missed_calls(); // a desktop need not activate a new window
    push();
}

void MainForm::on_resolution_changed() {
    Application& application = *Application::instance();
    application.use_direct_display(application.get_screen_info().orientation);
}

void MainForm::on_activate() {
    Document::get_instance()->update_log();
    tabs_.update_missed_calls();
}

void MainForm::on_screen_popped(Element& screen) {
    // Else what was typed to pick a contact would go on narrowing the lists below, where no dial pad shows it.
    if (&screen == &picker_) picker_.clear_filter();
}

bool MainForm::on_key(const KeyEvent& event) {
    if (event.down && (event.key == KeyCode::Left || event.key == KeyCode::Right)) {
        select_neighbour_tab(event.key == KeyCode::Left ? -1 : +1);
        return true;
    }
    if (event.down && event.key == KeyCode::Backspace && dial_pad().erase_last()) return true;
    return Screen::on_key(event);
}

bool MainForm::on_text(std::u16string_view text) {
    dial_pad().type(text);
    return true;
}

void MainForm::reload_skin(Properties& bundle) {
    // The new skin's dial pad starts out empty, but the filter that the old one typed stays.
    const std::u16string typed = dial_pad().text();
    bind_skin(bundle);
    dial_pad().set_text(typed);
}

void MainForm::bind_skin(Properties& bundle) {
    load_node(*this, bundle, u"Main");
    contacts_.reload_skin(*this);
    recents_.reload_skin(*this);
    favorites_.reload_skin(*this);
    search_.reload_skin(*this);
    tabs_.reload_skin(*this);
    show_current_tab();
}

void MainForm::select_tab(Tab tab) {
    if (tab == Tab::Menu) {
        tabs_.show_menu_open(true);
        return menu_.show(u"MainMenu");
    }
    if (tab == Tab::Contacts) {
        toggle_dial_pad();
        clear_filter();
    }
    tabs_.set_current(tab);
    show_current_tab();
}

void MainForm::select_neighbour_tab(int step) {
    const auto neighbour = static_cast<Tab>(static_cast<int>(tabs_.current()) + step);
    if (neighbour >= Tab::Contacts && neighbour <= Tab::Recents) select_tab(neighbour);
}

void MainForm::toggle_dial_pad() {
    if (tabs_.current() != Tab::Contacts) return;
    if (dial_pad().is_open()) {
        dial_pad().close(Animate::Yes);
    } else {
        search_.open_keyboard();
    }
}

/// The two dial pads show the one filter of the Document, so whatever empties it empties both.
void MainForm::clear_filter() {
    dial_pad().set_text(u"");
    picker_.clear_filter();
}

void MainForm::show_current_tab() {
    contacts_.node().set_visible(tabs_.current() == Tab::Contacts);
    favorites_.node().set_visible(tabs_.current() == Tab::Favorites);
    recents_.node().set_visible(tabs_.current() == Tab::Recents);
}

} // namespace kivrel::contacts
