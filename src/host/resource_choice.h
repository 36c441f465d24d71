#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/widgets/menu_provider.h"

namespace kivrel {

class Properties;

/// Tries out a candidate skin, which it gets in a bundle of its own, and throws a `SkinError` when the skin lacks
/// something that the screens need. Such a skin counts as one that does not load.
using SkinCheck = std::function<void(Properties&)>;

/// Loads the first language that will: the stored choice, the system's language, English, any other installed one.
bool load_language_with_fallback(Properties& bundle, std::u16string_view program_name);

/// Loads the first skin that will: the stored choice, "default", any other installed one but the splash screen's.
/// The skins are those under `root`, or under the program's folder when that is empty.
bool load_skin_with_fallback(Properties& bundle, std::u16string_view program_name, std::u16string_view root,
                             const SkinCheck& check);

bool has_several_languages();
bool has_several_skins();

/// For the id "Language", appends the menu of installed languages to `items`; for the id of one of its entries,
/// switches to that language and stores the choice. True only after a switch. Other ids are ignored.
bool handle_language_command(Properties& bundle, std::u16string_view program_name, std::u16string_view id,
                             std::vector<MenuItem>& items, std::u16string_view cancel_style);

/// The same for the id "Skin" and the installed skins. The bundle's subscribers are not told.
bool handle_skin_command(Properties& bundle, std::u16string_view program_name, std::u16string_view id,
                         std::vector<MenuItem>& items, std::u16string_view cancel_style, const SkinCheck& check);

} // namespace kivrel
