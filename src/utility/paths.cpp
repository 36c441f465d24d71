#include "utility/paths.h"

#include <algorithm>
#include <array>

#include "platform/system/device_folders.h"
#include "utility/text.h"

namespace kivrel {
namespace {

constexpr std::u16string_view kSeparators = u"\\/";

struct Macro {
    std::u16string_view name;
    std::u16string value;
};

std::u16string get_special_folder(platform::SpecialFolder folder) {
    return std::u16string(platform::special_folder(folder));
}

const auto& macros() {
    using enum platform::SpecialFolder;
    static const std::array table{
        Macro{u"%app_full_name%", get_app_path()},
        Macro{u"%app_path%", strip_trailing_separator(directory_part(get_app_path()))},
        Macro{u"%app_name%", file_name_part(get_app_path())},
        Macro{u"%my_documents%", get_special_folder(MyDocuments)},
        Macro{u"%windows%", get_special_folder(Windows)},
        Macro{u"%startup%", get_special_folder(Startup)},
        Macro{u"%programs%", get_special_folder(Programs)},
        Macro{u"%start_menu%", get_special_folder(StartMenu)},
        Macro{u"%program_files%", get_special_folder(ProgramFiles)},
    };
    return table;
}

std::u16string expand_path_macros(std::u16string_view path) {
    for (const Macro& macro : macros()) {
        if (const auto rest = strip_prefix(path, macro.name)) return concat(macro.value, *rest);
    }
    return std::u16string(path);
}

std::size_t file_name_position(std::u16string_view path) {
    const auto separator = path.find_last_of(kSeparators);
    return separator == path.npos ? 0 : separator + 1;
}

} // namespace

std::u16string expand_path(std::u16string_view path) {
    std::u16string expanded = expand_path_macros(path);
    std::ranges::replace(expanded, u'/', u'\\');
    return expanded;
}

std::optional<std::string> expand_path_ansi(std::u16string_view path) {
    return to_ansi(expand_path(path));
}

std::u16string get_app_path() {
    return platform::program_file();
}

std::u16string directory_part(std::u16string_view path) {
    return std::u16string(path.substr(0, file_name_position(path)));
}

std::u16string file_name_part(std::u16string_view path) {
    return std::u16string(path.substr(file_name_position(path)));
}

std::u16string strip_trailing_separator(std::u16string_view path) {
    if (path.ends_with(u'\\') || path.ends_with(u'/')) path.remove_suffix(1);
    return std::u16string(path);
}

std::u16string parent_directory(std::u16string_view path) {
    return directory_part(strip_trailing_separator(path));
}

std::optional<std::size_t> extension_position(std::u16string_view path) {
    const auto dot = path.rfind(u'.');
    if (dot == path.npos || dot < file_name_position(path)) return std::nullopt;
    return dot;
}

std::u16string strip_extension(std::u16string_view path) {
    return std::u16string(path.substr(0, extension_position(path).value_or(path.size())));
}

std::u16string base_name(std::u16string_view path) {
    return strip_extension(file_name_part(path));
}

std::u16string join_path(std::u16string_view directory, std::u16string_view name) {
    if (directory.empty()) return std::u16string(name);
    return concat(strip_trailing_separator(directory), u'\\', name);
}

bool same_path(std::u16string_view a, std::u16string_view b) {
    const auto normal = [](std::u16string_view path) { return to_lower(strip_trailing_separator(expand_path(path))); };
    return normal(a) == normal(b);
}

bool is_plain_name(std::u16string_view name) {
    return !name.empty() && name.find_first_of(kSeparators) == name.npos;
}

} // namespace kivrel
