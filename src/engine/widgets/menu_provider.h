#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kivrel {

/// One row of a popup menu.
struct MenuItem {
    /// The submenu or command that the row stands for: a language key, compared exactly.
    std::u16string id;
    /// What the row says; empty for the translation of `id`.
    std::u16string text = {};
    /// The skin node that draws the row; empty for the popup's usual one.
    std::u16string style = {};
    /// A disabled item is drawn from its style with "Disabled" appended, and cannot be chosen.
    bool enabled = true;
    bool separator = false;
    bool checked = false;
};

/// The id of the row that has no text and carries the buttons "Help", "Minimize" and "Exit" instead.
inline constexpr std::u16string_view kButtonRowId = u"Magic4Buttons";

/// What a form implements to give a `PopupMenu` its menus and to carry out their commands.
class MenuProvider {
public:
    virtual ~MenuProvider() = default;

    /// The rows of the menu `id`, to be shown under the caption `title`. When `id` is a command, carries it out and
    /// returns no rows, which closes the popup. An empty `id` says that the user cancelled; the answer is ignored.
    virtual std::vector<MenuItem> get_items(std::u16string_view id, std::u16string_view title) = 0;
};

} // namespace kivrel
