/*
 * Renames the program's start-menu link to a partner's title, or back again. The title comes from
 * the language file in the program's folder, both when installing and when removing, so the file
 * must still be there, with the same title, for the renaming to be undone. Failures are logged and
 * leave the caller unaffected.
 */
#include "setup/program_shortcut.h"

#include <optional>

#include "utility/file_info.h"
#include "utility/key_value_file.h"
#include "utility/log.h"
#include "utility/paths.h"
#include "utility/system_queries.h"
#include "utility/text.h"

namespace kivrel::setup {
namespace {

// Gives no title, and so no renaming, when the file can't be loaded, the mark differs or the title
// is unfit.
std::optional<std::u16string> partner_title(std::u16string_view folder, std::u16string_view name_key) {
    KeyValueFile language;
    if (!language.load(join_path(folder, u"chinese.lng"))) {
        get_log() << "chinese.lng not found\n";
        return std::nullopt;
    }
    const std::u16string mark = language.lookup(u"PORTAL");
    get_log() << "PORTAL is {" << mark << "}\n";
    if (mark != u"MOSSEL") return std::nullopt;

    std::u16string title = language.lookup(name_key);
    // The title becomes part of a path in `rename_link`, so only a plain file name may pass.
    if (is_plain_name(title)) return title;
    get_log() << "Title {" << title << "} is not a file name\n";
    return std::nullopt;
}

void rename_link(std::u16string_view from, std::u16string_view to) {
    const std::u16string_view menu = is_smartphone() ? u"%start_menu%/" : u"%programs%/";
    const std::u16string source = concat(menu, from, u".lnk");
    const std::u16string target = concat(menu, to, u".lnk");
    get_log() << "isrc={" << expand_path(source) << "} idst={" << expand_path(target) << "}\n";
    if (!FileInfo(source).move_to(target)) get_log() << "Move failed from {" << source << "} to {" << target << "}\n";
}

} // namespace

void update_program_shortcut(const char16_t* folder, std::u16string_view program_name, std::u16string_view name_key,
                             Action action) {
    if (!folder) {
        get_log() << "Dir is NULL\n";
        return;
    }
    const auto title = partner_title(folder, name_key);
    if (!title) return;
    // With the title "Notes" and the program name "Quillbook", installing moves Quillbook.lnk to
    // Notes.lnk, and removing moves Notes.lnk to Quillbook.lnk.
    if (action == Action::Installing) {
        rename_link(program_name, *title);
    } else {
        rename_link(*title, program_name);
    }
}

} // namespace kivrel::setup
