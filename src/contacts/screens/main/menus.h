#pragma once

#include <string_view>
#include <vector>

#include "engine/widgets/menu_provider.h"

namespace kivrel::contacts {

/// The rows of one of the main screen's menus; none when `id` is not one of them.
std::vector<MenuItem> menu_items(std::u16string_view id);

/// Carries out those of their commands that need nothing of the main screen. Other ids are ignored.
void run_plain_command(std::u16string_view id);

} // namespace kivrel::contacts
