/*
 * Turns the list of favourite ids into text lines and back. Writing puts the count first, then one
 * numbered line for each id, and replaces the whole file. Reading walks the parsed table, keeps
 * the lines whose key, index and value hold up, and orders them by index.
 */
#include "contacts/model/favorites_file.h"

#include <map>
#include <optional>

#include "utility/key_value_file.h"
#include "utility/numbers.h"
#include "utility/text.h"
#include "utility/text_file.h"

namespace kivrel::contacts {
namespace {

constexpr std::u16string_view kFavoritesPath = u"%app_path%/favorites.dat";
constexpr std::u16string_view kCountKey = u"count";
constexpr std::u16string_view kEntryPrefix = u"f";

std::u16string entry_key(int index) {
    return concat(kEntryPrefix, format_int(index));
}

// Accepts only the spelling that `entry_key` writes: were "f01" read as 1, the rebuilt key "f1"
// would differ and the line be skipped.
std::optional<int> entry_index(std::u16string_view key) {
    const std::optional<int> index = to_int(strip_prefix(key, kEntryPrefix).value_or(u""));
    return index && *index >= 0 && entry_key(*index) == key ? index : std::nullopt;
}

std::u16string line(std::u16string_view key, std::int64_t value) {
    return concat(key, u"=", format_int(value), u"\n");
}

} // namespace

std::vector<int> read_favorites_file() {
    const KeyValueFile file(kFavoritesPath);
    // Without a readable count this is 0, no index is below it, and the list comes out empty.
    const int count = to_int(file.lookup(kCountKey)).value_or(0);

    // Going by the lines that are there keeps a wild count from costing anything.
    std::map<int, int> oids_by_index;
    for (const auto& [key, value] : file.table()) {
        const std::optional<int> index = entry_index(key);
        const std::optional<int> oid = to_int(value);
        if (index && *index < count && oid) oids_by_index[*index] = *oid;
    }
    // The map orders by number, so f2 comes before f10, and gaps between the indexes close up.
    std::vector<int> oids;
    oids.reserve(oids_by_index.size());
    for (const auto& [index, oid] : oids_by_index) oids.push_back(oid);
    return oids;
}

void write_favorites_file(std::span<const int> oids) {
    std::u16string text = line(kCountKey, std::ssize(oids));
    for (int index = 0; index < std::ssize(oids); ++index) text += line(entry_key(index), oids[index]);
    replace_text_file(kFavoritesPath, text);
}

} // namespace kivrel::contacts
