#pragma once

#include <array>
#include <functional>

#include "engine/widgets/multi_element.h"

namespace kivrel::contacts {

/// The buttons of the main screen's bar, from left to right. The menu's is never the current one.
enum class Tab { Contacts, Favorites, Recents, Menu };

/// Works the four buttons in its owner's tree, and the badge of missed calls on one of them.
class TabBar : private ToggleListener {
public:
    explicit TabBar(std::function<void(Tab)> on_tab_click) : on_tab_click_(std::move(on_tab_click)) {}

    /// Starts over on the contacts tab, with the missed calls in view.
    void reload_skin(Element& parent);

    Tab current() const { return current_; }
    void set_current(Tab tab);

    /// While the main menu is open, its button is lit instead of the current tab.
    void show_menu_open(bool open);

    /// Shows the phone's count of missed calls, and resets it once they are in view.
    void update_missed_calls();

private:
    enum class Frame { Normal, Lit, MissedCalls };

    void on_click(MultiElement& element, const ButtonEvent& event) override;
    void on_state_changed(MultiElement& /*element*/, ChangedBy /*changed_by*/) override {}

    MultiElement& button(Tab tab) const { return *buttons_[static_cast<int>(tab)]; }
    void set_frame(Tab tab, Frame frame) const { button(tab).set_current(static_cast<int>(frame)); }

    std::function<void(Tab)> on_tab_click_;
    std::array<MultiElement*, 4> buttons_{};
    Element* badge_ = nullptr;
    Tab current_ = Tab::Contacts;
};

} // namespace kivrel::contacts
