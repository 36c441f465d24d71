#include "utility/file_info.h"

#include "utility/paths.h"

namespace kivrel {
namespace {

std::optional<platform::FileFacts> facts_of_first_match(const std::u16string& path) {
    const std::u16string name = file_name_part(path);
    if (name.find_first_of(u"*?") == name.npos) return platform::file_facts(path);
    const auto matches = platform::list_folder(directory_part(path), name);
    return matches.empty() ? std::nullopt : platform::file_facts(directory_part(path) + matches.front().name);
}

} // namespace

FileInfo::FileInfo(std::u16string_view path)
    : path_(path), facts_(facts_of_first_match(expand_path(strip_trailing_separator(path)))) {
    if (!facts_) last_error_ = std::make_error_code(std::errc::no_such_file_or_directory);
}

DateTime FileInfo::creation_time() const {
    return facts_ ? DateTime::from_system_time(facts_->created) : DateTime();
}

DateTime FileInfo::last_write_time() const {
    return facts_ ? DateTime::from_system_time(facts_->written) : DateTime();
}

bool FileInfo::move_to(std::u16string_view target) {
    last_error_ = platform::move_file(expand_path(path_), expand_path(target));
    return !last_error_;
}

} // namespace kivrel
