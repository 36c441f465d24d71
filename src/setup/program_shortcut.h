#pragma once

#include <string_view>

namespace kivrel::setup {

enum class Action { Installing, Removing };

/// In a partner's edition, renames the start-menu link from the program's name to the partner's title, or back. The
/// edition is told by a mark in the `chinese.lng` of `folder`, which also holds the title under `name_key`.
void update_program_shortcut(const char16_t* folder, std::u16string_view program_name, std::u16string_view name_key,
                             Action action);

} // namespace kivrel::setup
