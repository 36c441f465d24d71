/*
 * Keeps the four buttons and the badge in step with the current tab and the missed calls. The
 * buttons are stored in the order of Tab, so a tab's value is its index, and on_click turns a
 * button's position back into a tab. reload_skin has to come first, because the other methods use
 * the pointers that it binds.
 */
#include "contacts/screens/main/tab_bar.h"

#include <algorithm>

#include "contacts/model/call_log.h"
#include "engine/widgets/widget_binding.h"
#include "utility/numbers.h"

namespace kivrel::contacts {

void TabBar::reload_skin(Element& parent) {
    const auto bind = [&](std::u16string_view id) { return &bind_button<MultiElement>(parent, id, this); };
    buttons_ = {bind(u"button_contacts"), bind(u"button_favorits"), bind(u"button_recents"), bind(u"button_menu")};
    badge_ = &bind_element(button(Tab::Recents), u"recent_count");
    current_ = Tab::Contacts;
    set_frame(current_, Frame::Lit);
    update_missed_calls(); // the new skin's badge knows nothing of them
}

void TabBar::set_current(Tab tab) {
    set_frame(current_, Frame::Normal);
    current_ = tab;
    // Runs after current_ has changed, so that entering the recents resets the count, and leaving
    // them gives their button its frame for an inactive tab.
    update_missed_calls();
    set_frame(current_, Frame::Lit);
}

void TabBar::show_menu_open(bool open) {
    set_frame(Tab::Menu, open ? Frame::Lit : Frame::Normal);
    set_frame(current_, open ? Frame::Normal : Frame::Lit);
}

void TabBar::update_missed_calls() {
    const int count = missed_call_count();
    const bool any = count > 0;
    if (current_ == Tab::Recents) {
        // The count was read before this reset, so with 3 missed calls the badge still shows 3
        // until the next update.
        if (any) reset_missed_call_count();
    } else {
        set_frame(Tab::Recents, any ? Frame::MissedCalls : Frame::Normal);
    }
    button(Tab::Recents).set_text(any ? format_int(count) : u"");
    badge_->set_visible(any);
}

void TabBar::on_click(MultiElement& element, const ButtonEvent& /*event*/) {
    on_tab_click_(static_cast<Tab>(std::ranges::find(buttons_, &element) - buttons_.begin()));
}

} // namespace kivrel::contacts
