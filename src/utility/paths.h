#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kivrel {

/// Replaces a macro such as `%app_path%` at the very start of a path, and writes every slash as a backslash.
std::u16string expand_path(std::u16string_view path);
std::optional<std::string> expand_path_ansi(std::u16string_view path);

/// The full path of the program file.
std::u16string get_app_path();

/// Up to and including the last separator.
std::u16string directory_part(std::u16string_view path);

/// After the last separator.
std::u16string file_name_part(std::u16string_view path);

std::u16string strip_trailing_separator(std::u16string_view path);

/// Keeps its own trailing separator.
std::u16string parent_directory(std::u16string_view path);

/// Where the dot before the file name's extension stands.
std::optional<std::size_t> extension_position(std::u16string_view path);
std::u16string strip_extension(std::u16string_view path);

/// The file name without its extension.
std::u16string base_name(std::u16string_view path);

std::u16string join_path(std::u16string_view directory, std::u16string_view name);

/// Whether the two are equal once expanded, ignoring letter case and a trailing separator.
bool same_path(std::u16string_view a, std::u16string_view b);

/// Whether a text can stand as one file name: it is not empty and holds no separator.
bool is_plain_name(std::u16string_view name);

} // namespace kivrel
