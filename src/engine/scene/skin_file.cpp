#include "engine/scene/skin_file.h"

#include <algorithm>
#include <optional>

#include "engine/scene/skin_cursor.h"
#include "engine/scene/skin_format.h"

namespace kivrel {

using namespace skin_format;

namespace {

void require(bool holds, const char* fault) {
    if (!holds) throw BadSkinFile(fault);
}

std::size_t checked_index(std::size_t index, std::size_t count) {
    require(index < count, "a font, string or picture index is out of range");
    return index;
}

std::vector<std::u16string> read_texts(SkinCursor& cursor, std::size_t count) {
    std::vector<std::u16string> texts;
    while (texts.size() < count) texts.push_back(cursor.text());
    return texts;
}

int read_integer(SkinCursor& row) {
    row.skip(kPaddingSize);
    return row.i32();
}

Point read_point(SkinCursor& row) {
    row.skip(kPaddingSize);
    return {row.i16(), row.i16()};
}

Color read_color(SkinCursor& row) {
    row.skip(kPaddingSize);
    return {row.u8(), row.u8(), row.u8()};
}

Point read_point_after(SkinCursor& row, Point previous) {
    const Point point{row.u16(), row.u16()};
    require(point.x >= previous.x && point.y >= previous.y, "the points of a picture are out of order");
    return point;
}

} // namespace

class SkinFile::Parser {
public:
    Parser(SkinFile& file, std::span<const std::uint8_t> bytes) : file_(file), bytes_(bytes) {}

    void read() {
        require(has_header(bytes_), "it is no skin file");
        require(bytes_.size() <= kMaxFileSize, "the file is too large");
        SkinCursor header = at(kHeaderFieldsOffset);
        const std::int32_t root = header.i32();
        read_names_section(header);
        read_nodes(root);
    }

private:
    /// An entry of the node tree, with the ids that its own must lie between.
    struct Branch {
        std::int32_t entry = kNoEntry;
        std::optional<std::u16string_view> after;
        std::optional<std::u16string_view> before;
    };

    /// The tables of one record, each ending where the next begins.
    struct Tables {
        SkinCursor& bounds;
        std::size_t record = 0;
        std::size_t start = 0;
    };

    SkinCursor at(std::size_t offset) const { return {bytes_, offset}; }

    /// Records and texts may overlap, so a small file could otherwise unfold into gigabytes.
    void spend(std::size_t bytes) {
        unfolded_ += bytes;
        require(unfolded_ <= kMaxFileSize, "its records unfold beyond all reason");
    }

    void read_names_section(SkinCursor& header) {
        const std::size_t pictures = header.size();
        const std::size_t fonts = header.size();
        const std::int32_t section = header.i32();
        const std::size_t strings = header.size();
        require(pictures <= kMaxPictures && fonts <= kMaxFonts, "it has too many pictures or fonts");
        SkinCursor names = at(pictures + fonts + strings == 0 ? 0 : SkinCursor::to_size(section));
        file_.picture_names_ = read_texts(names, pictures);
        file_.font_descriptions_ = read_texts(names, fonts);
        file_.strings_ = read_texts(names, strings);
        file_.needed_sizes_.resize(pictures);
    }

    // The ids narrow strictly on the way down, which also rules out a cycle among the entries.
    void read_nodes(std::int32_t root) {
        std::vector<Branch> branches{{root, std::nullopt, std::nullopt}};
        while (!branches.empty()) {
            const Branch branch = branches.back();
            branches.pop_back();
            if (branch.entry == kNoEntry) continue;
            SkinCursor entry = at(SkinCursor::to_size(branch.entry));
            const std::int32_t left = entry.i32();
            const std::int32_t right = entry.i32();
            const std::u16string_view id = name_at(entry.size());
            require((!branch.after || *branch.after < id) && (!branch.before || id < *branch.before),
                    "the named nodes are out of order");
            file_.nodes_[id] = &subtree_at(entry.offset(), 1).record;
            branches.push_back({left, branch.after, id});
            branches.push_back({right, id, branch.before});
        }
    }

    std::u16string_view name_at(std::size_t offset) {
        const auto [name, is_new] = file_.names_.try_emplace(offset);
        if (is_new) {
            name->second = at(offset).text();
            spend(name->second.size() * sizeof(char16_t));
        }
        return name->second;
    }

    const Subtree& subtree_at(std::size_t offset, std::size_t level) {
        require(level <= kMaxDepth, "its elements are nested too deeply");
        const auto [found, is_new] = file_.subtrees_.try_emplace(offset);
        Subtree& subtree = found->second;
        if (is_new) {
            SkinCursor head = at(offset);
            read_attributes(subtree.record, head);
            read_children(subtree, head, level);
            spend(head.offset() - offset);
        }
        require(subtree.depth > 0, "an element contains itself");
        return subtree;
    }

    void read_children(Subtree& parent, SkinCursor& head, std::size_t level) {
        std::size_t depth_below = 0;
        for (int count = head.u16(); count > 0; --count) {
            const Subtree& child = subtree_at(head.size(), level + 1);
            parent.record.children.push_back(&child.record);
            parent.elements += child.elements;
            depth_below = std::max(depth_below, child.depth);
            require(parent.elements <= kMaxElementsInNode, "a node has too many elements");
        }
        parent.depth = depth_below + 1;
        require(parent.depth <= kMaxDepth, "its elements are nested too deeply");
    }

    void read_attributes(ElementRecord& record, SkinCursor& head) {
        Tables tables{head, head.offset(), head.u16()};
        read_table(record.integers, tables, kIntegerSize, read_integer);
        read_table(record.fonts, tables, kIntegerSize, [this](SkinCursor& row) {
            return checked_index(SkinCursor::to_size(read_integer(row)), file_.font_descriptions_.size());
        });
        read_table(record.points, tables, kPointSize, read_point);
        read_table(record.strings, tables, kStringSize,
                   [this](SkinCursor& row) { return checked_index(row.u16(), file_.strings_.size()); });
        read_table(record.pictures, tables, kPictureSize, [this](SkinCursor& row) { return read_region(row); });
        read_table(record.colors, tables, kColorSize, read_color);
    }

    template <typename Value, typename ReadValue>
    void read_table(AttributeTable<Value>& table, Tables& tables, std::size_t row_size, ReadValue read_value) {
        const std::size_t end = tables.bounds.u16();
        require(tables.start <= end && tables.record + end <= bytes_.size(), "a table has impossible bounds");
        spend(end - tables.start);
        std::optional<std::u16string_view> previous;
        for (std::size_t start = tables.start; start + row_size <= end; start += row_size) {
            SkinCursor row = at(tables.record + start);
            const std::u16string_view name = name_at(row.u16());
            require(!previous || *previous < name, "the attributes of a table are out of order");
            table.add(name, read_value(row));
            previous = name;
        }
        tables.start = end;
    }

    PictureRegion read_region(SkinCursor& row) {
        PictureRegion region;
        region.source_start = read_point_after(row, {});
        region.inner_start = read_point_after(row, region.source_start);
        region.inner_end = read_point_after(row, region.inner_start);
        region.source_end = read_point_after(row, region.inner_end);
        region.image = checked_index(row.u8(), file_.picture_names_.size());
        Point& needed = file_.needed_sizes_[region.image];
        needed = {std::max(needed.x, region.source_end.x), std::max(needed.y, region.source_end.y)};
        return region;
    }

    SkinFile& file_;
    std::span<const std::uint8_t> bytes_;
    std::size_t unfolded_ = 0;
};

bool SkinFile::has_header(std::span<const std::uint8_t> bytes) {
    SkinCursor cursor(bytes, 0);
    return bytes.size() >= kHeaderSize &&
           std::ranges::all_of(kMagic, [&cursor](char16_t unit) { return cursor.u16() == unit; });
}

SkinFile::SkinFile(std::span<const std::uint8_t> bytes) {
    Parser(*this, bytes).read();
}

const ElementRecord* SkinFile::find_node(std::u16string_view id) const {
    const auto found = nodes_.find(id);
    return found == nodes_.end() ? nullptr : found->second;
}

} // namespace kivrel
