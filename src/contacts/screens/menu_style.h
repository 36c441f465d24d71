/*
 * Names the skin nodes for menus and makes rows that are drawn from a chosen node.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/widgets/menu_provider.h"

namespace kivrel::contacts {

// The skin nodes that menus are drawn from.
inline constexpr std::u16string_view kMenuNode = u"Menu";
inline constexpr std::u16string_view kMenuRow = u"MenuElement";
inline constexpr std::u16string_view kRedMenuRow = u"MenuElementRed";
inline constexpr std::u16string_view kButtonsMenuRow = u"MenuElement4Buttons";

inline MenuItem styled_item(std::u16string_view id, std::u16string_view style) {
    return {.id = std::u16string(id), .style = std::u16string(style)};
}

// Uses the red row, so that cancelling looks the same in each menu that ends with it.
inline MenuItem cancel_item() {
    return styled_item(u"Cancel", kRedMenuRow);
}

} // namespace kivrel::contacts
