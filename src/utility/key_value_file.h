#pragma once

#include <map>
#include <string>
#include <string_view>

namespace kivrel {

/// A table read from key=value lines. There are no comments, quotes or escapes, and keys are compared exactly.
class KeyValueFile {
public:
    using Table = std::map<std::u16string, std::u16string, std::less<>>;

    KeyValueFile() = default;

    /// A file that cannot be opened gives an empty table.
    explicit KeyValueFile(std::u16string_view path);

    /// Adds a file's entries to the table; false when it cannot be opened.
    bool parse(std::u16string_view path);
    void parse_text(std::u16string_view text);

    /// Replaces the table and the path, unless the file cannot be opened.
    bool load(std::u16string_view path);

    /// The key's value, or the key itself when it has none.
    std::u16string lookup(std::u16string_view key) const;

    const Table& table() const { return table_; }
    const std::u16string& path() const { return path_; }

private:
    Table table_;
    std::u16string path_;
};

} // namespace kivrel
