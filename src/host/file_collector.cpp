/*
 * Walks a folder as its own visitor and keeps the base names that `admits` lets through.
 */
#include "host/file_collector.h"

#include <utility>

#include "utility/paths.h"
#include "utility/text.h"

namespace kivrel {

std::vector<std::u16string> FileCollector::collect(std::u16string_view folder, std::u16string_view extension) {
    walk_directory(*this, folder, concat(u"*", extension), u"do_not_search");
    // Hands the names over and leaves the member empty, so a second call does not repeat them.
    return std::exchange(names_, {});
}

bool FileCollector::admits(std::u16string_view name) const {
    return is_plain_name(name);
}

bool FileCollector::on_file(const std::u16string& path) {
    if (std::u16string name = base_name(path); admits(name)) names_.push_back(std::move(name));
    return true;
}

bool SkinFileCollector::admits(std::u16string_view name) const {
    // Compared in lower case, so "Splash" is left out too.
    return FileCollector::admits(name) && to_lower(name) != u"splash";
}

} // namespace kivrel
