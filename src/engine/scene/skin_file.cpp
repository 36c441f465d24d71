/*
 * Turns the bytes of a skin into linked records, checking every index, offset and order on the
 * way. The parser reads the lists of names first, because the records' indices are checked against
 * them, then walks the tree of named nodes and reads the record behind each entry. Names and
 * subtrees are cached by file offset, so shared ones are read once. Both caches are `std::map`s,
 * whose elements stay in place as others are added, and the views and pointers into them rely on
 * that.
 */
#include "engine/scene/skin_file.h"

#include <algorithm>
#include <optional>

#include "engine/scene/skin_format.h"

namespace kivrel {

using namespace skin_format;

namespace {

void require(bool holds, const char* fault) {
    if (!holds) throw BadSkinFile(fault);
}

// Cast unchecked, -1 would become the largest `size_t`, and the cursor's sum of offset and length
// could wrap round and pass its bounds test.
std::size_t to_size(std::int32_t value) {
    require(value >= 0, "an offset, a count or an index is negative");
    return static_cast<std::size_t>(value);
}

// With three texts, 0 to 2 pass; with none, every index is refused.
std::size_t checked_index(std::int32_t index, const std::vector<std::u16string>& texts) {
    require(to_size(index) < texts.size(), "a font, string or picture index is out of range");
    return to_size(index);
}

// The cursor is taken by reference, so the next call goes on where this one stopped. Nothing is
// reserved for `count`: an absurd number runs into the end of the file and throws.
std::vector<std::u16string> read_texts(SkinCursor& cursor, std::size_t count) {
    std::vector<std::u16string> texts;
    while (texts.size() < count) texts.push_back(cursor.read_text());
    return texts;
}

// Equal coordinates pass, so a band may be empty.
Point point_after(Point previous, PictureNode::Corner corner) {
    require(corner.x >= previous.x && corner.y >= previous.y, "the points of a picture are out of order");
    return {corner.x, corner.y};
}

} // namespace

class SkinFile::Parser {
public:
    Parser(SkinFile& file, std::span<const std::uint8_t> bytes) : file_(file), bytes_(bytes) {}

    void read() {
        // Repeated here because the constructor can be called without `has_header`; the read of
        // the header below relies on it.
        require(has_header(bytes_), "it is no skin file");
        require(bytes_.size() <= kMaxFileSize, "the file is too large");
        const auto header = at(0).read<SkinHeader>();
        read_names_section(header);
        read_nodes(header.root);
    }

private:
    /// An entry of the node tree, with the ids that its own must lie between.
    struct Branch {
        std::int32_t entry = kNoEntry;
        std::optional<std::u16string_view> after;
        // Both bounds are exclusive, and an absent one means no limit on that side.
        std::optional<std::u16string_view> before;
    };

    /// The bytes [start, end) of the file.
    struct Extent {
        std::size_t start = 0;
        std::size_t end = 0;
    };

    SkinCursor at(std::size_t offset) const { return {bytes_, offset}; }

    /// Records and texts may overlap, so a small file could otherwise unfold into gigabytes.
    void spend(std::size_t bytes) {
        // One total serves the whole file. Two tables of 60,000 bytes that lie on the same bytes
        // count as 120,000.
        unfolded_ += bytes;
        require(unfolded_ <= kMaxFileSize, "its records unfold beyond all reason");
    }

    void read_names_section(const SkinHeader& header) {
        const std::size_t pictures = to_size(header.picture_count);
        const std::size_t fonts = to_size(header.font_count);
        const std::size_t strings = to_size(header.string_count);
        require(pictures <= kMaxPictures && fonts <= kMaxFonts, "it has too many pictures or fonts");
        // Without any names the offset is not looked at, so it may hold anything, even a negative
        // number.
        SkinCursor names = at(pictures + fonts + strings == 0 ? 0 : to_size(header.names));
        file_.picture_names_ = read_texts(names, pictures);
        file_.font_descriptions_ = read_texts(names, fonts);
        file_.strings_ = read_texts(names, strings);
        // Must precede the records, which raise these sizes. A picture that no region uses keeps
        // its initial size.
        file_.needed_sizes_.resize(pictures);
    }

    // The ids narrow strictly on the way down, which also rules out a cycle among the entries.
    void read_nodes(std::int32_t root) {
        // A stack of its own replaces recursion, because a search tree may be one long chain.
        std::vector<Branch> branches{{root, std::nullopt, std::nullopt}};
        while (!branches.empty()) {
            const Branch branch = branches.back();
            branches.pop_back();
            // Comes before `to_size`, which would refuse -1. A root of -1 gives a skin without
            // named nodes.
            if (branch.entry == kNoEntry) continue;
            SkinCursor cursor = at(to_size(branch.entry));
            const auto entry = cursor.read<NamedNodeEntry>();
            const std::u16string_view id = name_at(to_size(entry.id));
            // Left of "m" only smaller ids pass, and to the right of "f" below it only those
            // between "f" and "m". An entry that led back to "m" would fail, as would a duplicate
            // id.
            require((!branch.after || *branch.after < id) && (!branch.before || id < *branch.before),
                    "the named nodes are out of order");
            // After the entry is read, the cursor stands on its record. The key is a view of the
            // text in `names_`, not a copy.
            file_.nodes_[id] = &subtree_at(cursor.offset(), 1).record;
            branches.push_back({entry.left, branch.after, id});
            branches.push_back({entry.right, id, branch.before});
        }
    }

    std::u16string_view name_at(std::size_t offset) {
        const auto [name, is_new] = file_.names_.try_emplace(offset);
        if (is_new) {
            name->second = at(offset).read_text();
            spend(name->second.size() * sizeof(char16_t));
        }
        return name->second;
    }

    // The entry goes into the cache with depth 0 before its children are read, and a finished one
    // has at least 1. If record 200 lists 300 and 300 lists 200, the second visit to 200 finds 0
    // and throws. `level` bounds the recursion itself.
    const Subtree& subtree_at(std::size_t offset, std::size_t level) {
        require(level <= kMaxDepth, "its elements are nested too deeply");
        const auto [found, is_new] = file_.subtrees_.try_emplace(offset);
        Subtree& subtree = found->second;
        if (is_new) {
            SkinCursor cursor = at(offset);
            const auto head = cursor.read<RecordHead>();
            read_attributes(subtree.record, offset, head);
            read_children(subtree, cursor, head.child_count, level);
            // The cursor has passed the head and the child offsets: 16 + 3 * 4 = 28 bytes for
            // three children. `read_table` counts the tables.
            spend(cursor.offset() - offset);
        }
        require(subtree.depth > 0, "an element contains itself");
        return subtree;
    }

    void read_children(Subtree& parent, SkinCursor& offsets, int count, std::size_t level) {
        std::size_t depth_below = 0;
        for (int i = 0; i < count; ++i) {
            const Subtree& child = subtree_at(to_size(offsets.read<std::int32_t>()), level + 1);
            parent.record.children.push_back(&child.record);
            // A shared child counts each time it appears: two references to a subtree of 100
            // elements make 201 with the parent. Testing the sum in every pass keeps it from
            // doubling level by level until it overflows.
            parent.elements += child.elements;
            depth_below = std::max(depth_below, child.depth);
            require(parent.elements <= kMaxElementsInNode, "a node has too many elements");
        }
        parent.depth = depth_below + 1;
        // `level` alone is not enough, because a cached child is not descended into again. A
        // parent of a finished subtree 64 deep would be 65 deep and is refused here.
        require(parent.depth <= kMaxDepth, "its elements are nested too deeply");
    }

    void read_attributes(ElementRecord& record, std::size_t offset, const RecordHead& head) {
        // For a record at 1000 whose first two bounds are 40 and 56, the integers lie in [1040,
        // 1056), which is two rows of 8 bytes.
        const auto extent = [&](Table table) {
            return Extent{offset + head.table_bounds[table], offset + head.table_bounds[table + 1]};
        };
        read_table<IntegerNode>(record.integers, extent(kIntegers), [](auto row) { return row.value; });
        read_table<IntegerNode>(record.fonts, extent(kFonts),
                                [this](auto row) { return checked_index(row.value, file_.font_descriptions_); });
        read_table<PointNode>(record.points, extent(kPoints), [](auto row) { return Point{row.x, row.y}; });
        read_table<StringNode>(record.strings, extent(kStrings),
                               [this](auto row) { return checked_index(row.index, file_.strings_); });
        read_table<PictureNode>(record.pictures, extent(kPictures), [this](auto row) { return to_region(row); });
        read_table<ColorNode>(record.colors, extent(kColors), [](auto row) { return Color{row.r, row.g, row.b}; });
    }

    template <class Row, class Value, class ToValue>
    void read_table(AttributeTable<Value>& table, Extent extent, ToValue to_value) {
        require(extent.start <= extent.end && extent.end <= bytes_.size(), "a table has impossible bounds");
        spend(extent.end - extent.start);
        std::optional<std::u16string_view> previous;
        // A remainder shorter than a row is ignored: 19 bytes hold two rows of 8. The condition
        // also keeps each row inside its table.
        for (SkinCursor rows = at(extent.start); rows.offset() + sizeof(Row) <= extent.end;) {
            const auto row = rows.read<Row>();
            const std::u16string_view name = name_at(row.name);
            // The comparison is strict, so a name cannot occur twice in one table.
            require(!previous || *previous < name, "the attributes of a table are out of order");
            table.add(name, to_value(row));
            previous = name;
        }
    }

    PictureRegion to_region(const PictureNode& row) {
        PictureRegion region;
        region.source_start = point_after({}, row.source_start);
        region.inner_start = point_after(region.source_start, row.inner_start);
        region.inner_end = point_after(region.inner_start, row.inner_end);
        region.source_end = point_after(region.inner_end, row.source_end);
        region.image = checked_index(row.index, file_.picture_names_);
        // The index was checked against the picture names, and this list has the same length. Each
        // axis grows by itself: regions that end at (40, 10) and (8, 30) need an image of 40 by
        // 30.
        Point& needed = file_.needed_sizes_[region.image];
        needed = {std::max(needed.x, region.source_end.x), std::max(needed.y, region.source_end.y)};
        return region;
    }

    SkinFile& file_;
    std::span<const std::uint8_t> bytes_;
    std::size_t unfolded_ = 0;
};

bool SkinFile::has_header(std::span<const std::uint8_t> bytes) {
    // The length is tested first because `read` throws on short input, while this function answers
    // false.
    return bytes.size() >= sizeof(SkinHeader) && SkinCursor(bytes, 0).read<SkinHeader>().magic == kMagic;
}

SkinFile::SkinFile(std::span<const std::uint8_t> bytes) {
    Parser(*this, bytes).read();
}

// Null for an unknown id. The record belongs to `subtrees_` and lives as long as this object.
const ElementRecord* SkinFile::find_node(std::u16string_view id) const {
    const auto found = nodes_.find(id);
    return found == nodes_.end() ? nullptr : found->second;
}

} // namespace kivrel
