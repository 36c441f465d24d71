#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/element_record.h"
#include "engine/scene/skin_cursor.h"

namespace kivrel {

/// The contents of a compiled skin file, checked once, so that nothing that reads them needs to check again.
class SkinFile {
public:
    /// Whether the bytes are long enough for a header and begin with the magic.
    static bool has_header(std::span<const std::uint8_t> bytes);

    /// Throws `BadSkinFile`.
    explicit SkinFile(std::span<const std::uint8_t> bytes);
    SkinFile(const SkinFile&) = delete;
    SkinFile& operator=(const SkinFile&) = delete;

    const ElementRecord* find_node(std::u16string_view id) const;

    const std::vector<std::u16string>& picture_names() const { return picture_names_; }
    const std::vector<std::u16string>& font_descriptions() const { return font_descriptions_; }
    const std::vector<std::u16string>& strings() const { return strings_; }

    /// The least size that a picture's image must have to hold every region that the records cut from it.
    Point needed_size(std::size_t picture) const { return needed_sizes_[picture]; }

private:
    class Parser;

    struct Subtree {
        ElementRecord record;
        std::size_t elements = 1;
        std::size_t depth = 0; ///< 0 while it is being read.
    };

    std::vector<std::u16string> picture_names_;
    std::vector<std::u16string> font_descriptions_;
    std::vector<std::u16string> strings_;
    std::vector<Point> needed_sizes_;
    std::map<std::size_t, std::u16string> names_; ///< Attribute names and node ids, by offset.
    std::map<std::size_t, Subtree> subtrees_;     ///< By offset: parents may share a child.
    std::map<std::u16string_view, const ElementRecord*> nodes_;
};

} // namespace kivrel
