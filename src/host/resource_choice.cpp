#include "host/resource_choice.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/scene/properties.h"
#include "engine/scene/skin_error.h"
#include "host/application.h"
#include "host/file_collector.h"
#include "platform/system/encoding.h"
#include "utility/log.h"
#include "utility/paths.h"
#include "utility/registry.h"
#include "utility/system_queries.h"
#include "utility/text.h"

namespace kivrel {
namespace {

using Names = std::vector<std::u16string>;
using Load = std::function<bool(const std::u16string& path)>;

constexpr std::u16string_view kProgramFolder = u"%app_path%";

enum class EntryText { FileName, TranslatedId };

/// The files of one kind that the user may choose among.
struct Choice {
    std::u16string_view id; ///< Of its menu, and the name of the registry value that stores it.
    std::u16string folder;
    std::u16string_view extension;
    std::unique_ptr<FileCollector> collector;
    EntryText entry_text;

    std::u16string path_of(std::u16string_view name) const { return concat(folder, u"/", name, extension); }
    std::u16string entry_prefix() const { return concat(id, u"#"); }
    bool admits(std::u16string_view name) const { return collector->admits(name); }
    Names installed() const { return collector->collect(folder, extension); }
};

Choice languages() {
    return {u"Language", std::u16string(kProgramFolder), u".lng", std::make_unique<FileCollector>(),
            EntryText::FileName};
}

Choice skins(std::u16string_view root = {}) {
    return {u"Skin", concat(root.empty() ? kProgramFolder : root, u"/skins/bin"), u".skin",
            std::make_unique<SkinFileCollector>(), EntryText::TranslatedId};
}

std::u16string settings_key(std::u16string_view program_name) {
    return concat(uR"(HKEY_CURRENT_USER\Software\Brenmar\)", program_name);
}

bool load_first(const Choice& choice, std::u16string_view program_name, const Names& fallbacks, const Load& load) {
    const auto loads = [&](const std::u16string& name) { return choice.admits(name) && load(choice.path_of(name)); };
    return loads(reg_get_string(settings_key(program_name), choice.id).value_or(u"")) ||
           std::ranges::any_of(fallbacks, loads) || std::ranges::any_of(choice.installed(), loads);
}

void append_menu(const Choice& choice, std::u16string_view current_path, std::u16string_view cancel_style,
                 std::vector<MenuItem>& items) {
    Names names = choice.installed();
    std::ranges::sort(names, {}, [&](const std::u16string& name) { return choice.path_of(name); });
    const std::u16string current = to_upper(base_name(current_path));
    for (const std::u16string& name : names) {
        items.push_back({.id = choice.entry_prefix() + name,
                         .text = choice.entry_text == EntryText::FileName ? name : u"",
                         .checked = to_upper(name) == current});
    }
    items.push_back({.id = u"Cancel", .style = std::u16string(cancel_style)});
}

bool switch_by_entry(const Choice& choice, std::u16string_view program_name, std::u16string_view entry_id,
                     std::u16string_view current_path, const Load& load) {
    const auto name = strip_prefix(entry_id, choice.entry_prefix());
    if (!name || !choice.admits(*name) || choice.path_of(*name) == current_path || !load(choice.path_of(*name))) {
        return false;
    }
    reg_set_string(settings_key(program_name), choice.id, *name);
    return true;
}

Load language_loader(Properties& bundle) {
    return [&bundle](const std::u16string& path) { return bundle.load(path); };
}

Load skin_loader(Properties& bundle, const SkinCheck& check) {
    return [&bundle, &check](const std::u16string& path) {
        Properties trial;
        if (!trial.load_skin(path, Application::instance()->get_screen_info())) return false;
        try {
            check(trial);
        } catch (const SkinError& error) {
            get_log() << "Error: skin [" << path << "] is incomplete: " << platform::from_utf8(error.what()) << "\n";
            return false;
        }
        bundle.adopt_skin(trial);
        return true;
    };
}

} // namespace

bool load_language_with_fallback(Properties& bundle, std::u16string_view program_name) {
    return load_first(languages(), program_name, {get_system_language(), u"english"}, language_loader(bundle));
}

bool load_skin_with_fallback(Properties& bundle, std::u16string_view program_name, std::u16string_view root,
                             const SkinCheck& check) {
    return load_first(skins(root), program_name, {u"default"}, skin_loader(bundle, check));
}

bool has_several_languages() {
    return languages().installed().size() > 1;
}

bool has_several_skins() {
    return skins().installed().size() > 1;
}

bool handle_language_command(Properties& bundle, std::u16string_view program_name, std::u16string_view id,
                             std::vector<MenuItem>& items, std::u16string_view cancel_style) {
    const Choice choice = languages();
    if (id == choice.id) append_menu(choice, bundle.path(), cancel_style, items);
    return switch_by_entry(choice, program_name, id, bundle.path(), language_loader(bundle));
}

bool handle_skin_command(Properties& bundle, std::u16string_view program_name, std::u16string_view id,
                         std::vector<MenuItem>& items, std::u16string_view cancel_style, const SkinCheck& check) {
    const Choice choice = skins();
    if (id == choice.id) append_menu(choice, bundle.skin_path(), cancel_style, items);
    return switch_by_entry(choice, program_name, id, bundle.skin_path(), skin_loader(bundle, check));
}

} // namespace kivrel
