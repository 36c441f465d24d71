/*
 * Lays out a skin file in memory, and BMP files through a small buffer. The writer reserves the
 * header, then appends the attribute names, the section of picture names, fonts and strings, and
 * last the nodes as a balanced search tree. Each append yields an offset from the start of the
 * file, which later parts store. Byte strings already written through the offset map are reused,
 * and the header is filled in at the end.
 */
#include "skin_compiler/skin_writer.h"

#include <span>
#include <utility>

#include "engine/render/bmp.h"
#include "engine/scene/skin_format.h"
#include "utility/byte_stream.h"

namespace kivrel::skin_compiler {

using namespace skin_format;

namespace {

// Copies the memory as it lies, so field order, padding and the byte order of the machine running
// the compiler all go into the file.
template <class Structure>
QByteArray bytes_of(const Structure& structure) {
    return {reinterpret_cast<const char*>(&structure), sizeof structure};
}

// The extra unit is the closing zero: "ab" takes 6 bytes, and an empty text takes 2.
QByteArray encode_text(const QString& text) {
    return {reinterpret_cast<const char*>(text.utf16()), (text.size() + 1) * qsizetype{sizeof(char16_t)}};
}

/// The builder has made sure that every value fits its field.
/// @{
IntegerNode to_row(Node name, int integer) {
    // Fonts are stored as integers too, so their table uses this row as well.
    return {name, 0, integer};
}

PointNode to_row(Node name, Point point) {
    return {name, 0, static_cast<std::int16_t>(point.x), static_cast<std::int16_t>(point.y)};
}

StringNode to_row(Node name, std::uint16_t string_index) {
    return {name, string_index};
}

PictureNode to_row(Node name, const PictureRegion& region) {
    const auto corner = [](Point point) {
        return PictureNode::Corner{static_cast<std::uint16_t>(point.x), static_cast<std::uint16_t>(point.y)};
    };
    return {name,
            corner(region.source_start),
            corner(region.inner_start),
            corner(region.inner_end),
            corner(region.source_end),
            static_cast<std::uint8_t>(region.image)};
}

ColorNode to_row(Node name, Color color) {
    return {name, 0, color.r, color.g, color.b};
}
/// @}

std::uint16_t short_offset(qsizetype offset, const Record& record) {
    // 65535 still fits; 65536 fails.
    if (!std::in_range<std::uint16_t>(offset)) record.where.fail("the skin format has no room for these attributes");
    return static_cast<std::uint16_t>(offset);
}

/// Visits the tables of a record in the order of the file.
template <class Visit>
void for_each_table(const Record& record, Visit visit) {
    visit(record.integers);
    visit(record.fonts);
    visit(record.points);
    visit(record.strings);
    visit(record.pictures);
    visit(record.colors);
}

/// Whatever is pointed at is written before what points at it, so nothing but the header is patched.
class SkinWriter {
public:
    QByteArray write(const SkinModel& skin) {
        std::vector<const NamedNode*> nodes;
        // NamedNode has to match the map's element type, const key included. Otherwise the
        // reference would bind to a temporary copy and the stored pointer would dangle.
        for (const NamedNode& node : skin.nodes) {
            nodes.push_back(&node);
            write_attribute_names(node.second);
        }
        // Placed after the attribute names, so that its length uses up none of their 16-bit range.
        const std::int32_t names = write_names_section(skin);
        const SkinHeader header{.root = write_tree(nodes),
                                .picture_count = static_cast<std::int32_t>(skin.images.size()),
                                .font_count = static_cast<std::int32_t>(skin.fonts.size()),
                                .names = names,
                                .string_count = static_cast<std::int32_t>(skin.strings.size())};
        // The header replaces exactly as many bytes as were reserved, so no offset shifts.
        return file_.replace(0, sizeof header, bytes_of(header));
    }

private:
    using NamedNode = std::pair<const QString, Record>;

    /// Appends on a 4-byte boundary, so that a reader may use the numbers in place.
    std::int32_t append(const QByteArray& bytes) {
        constexpr qsizetype kAlignment = 4;
        // Pads with zeros to the next multiple of 4: at size 10, -10 & 3 is 2, and the bytes start
        // at 12.
        file_.append(-file_.size() & (kAlignment - 1), 0);
        const auto offset = static_cast<std::int32_t>(file_.size());
        file_ += bytes;
        return offset;
    }

    // Looks the bytes up by content. A record holds its children's offsets, and equal children
    // already share one offset, so equal subtrees collapse from the bottom up.
    std::int32_t append_once(const QByteArray& bytes) {
        const auto [written, is_new] = offsets_.try_emplace(bytes);
        if (is_new) written->second = append(bytes);
        return written->second;
    }

    // These come first because rows point at them with 16 bits.
    void write_attribute_names(const Record& record) {
        for_each_table(record, [this](const auto& table) {
            for (const auto& row : table) append_once(encode_text(row.first));
        });
        for (const Record& child : record.children) write_attribute_names(child);
    }

    // The texts stand end to end without offsets, so a text is found by its position. With two
    // pictures and one font, the first string is the fourth text. Repeated texts must therefore
    // stay.
    std::int32_t write_names_section(const SkinModel& skin) {
        QByteArray section;
        for (const NamedImage& image : skin.images) section += encode_text(image.name);
        for (const QString& text : skin.fonts + skin.strings) section += encode_text(text);
        return append(section);
    }

    // Relies on the map's order: smaller names go left, larger ones right. Of four nodes the third
    // becomes the root, with two on its left and one on its right.
    std::int32_t write_tree(std::span<const NamedNode* const> sorted) {
        if (sorted.empty()) return kNoEntry;
        const std::size_t middle = sorted.size() / 2;
        const auto& [name, record] = *sorted[middle];
        const NamedNodeEntry links{.left = write_tree(sorted.first(middle)),
                                   .right = write_tree(sorted.subspan(middle + 1)),
                                   .id = append_once(encode_text(name))};
        // The record must follow its links directly, so both go out in one append. Encoding the
        // record may itself append children, which happens before this entry's offset is taken.
        const std::int32_t entry = append(bytes_of(links) + encode_record(record));
        if (std::cmp_greater(file_.size(), kMaxFileSize) || std::cmp_greater(name.size(), kMaxTextLength)) {
            record.where.fail("the skin format has no room for this node");
        }
        return entry;
    }

    // Returns the bytes without appending them, since a child is shared through append_once while
    // a node's record is joined to its links. The body holds the children's offsets, then the rows
    // of the tables.
    QByteArray encode_record(const Record& record) {
        QByteArray body;
        for (const Record& child : record.children) body += bytes_of(append_once(encode_record(child)));

        // The cast cannot lose children unnoticed: each one adds 4 bytes to the body, so the first
        // bound fails long before the count reaches 65536.
        RecordHead head{.child_count = static_cast<std::uint16_t>(record.children.size())};
        const auto end_of_body = [&] { return short_offset(qsizetype{sizeof head} + body.size(), record); };
        // Six tables need seven bounds, counted from the start of the record. Table i lies between
        // bounds i and i + 1, and an empty table has two equal ones.
        auto* bound = head.table_bounds.begin();
        *bound = end_of_body();
        for_each_table(record, [&](const auto& table) {
            for (const auto& [name, value] : table) {
                // The name is already in the file, so this only looks up its offset.
                body += bytes_of(to_row(Node{short_offset(append_once(encode_text(name)), record)}, value));
            }
            *++bound = end_of_body();
        });
        return bytes_of(head) + body;
    }

    QByteArray file_{sizeof(SkinHeader), 0};
    std::map<QByteArray, std::int32_t> offsets_;
};

struct BufferWriter : ByteWriter {
    std::size_t write(const void* buffer, std::size_t count) override {
        bytes.append(static_cast<const char*>(buffer), static_cast<qsizetype>(count));
        return count;
    }

    QByteArray bytes;
};

} // namespace

QByteArray encode_skin(const SkinModel& skin) {
    // A writer serves for one skin, as its file and offsets are not reset.
    return SkinWriter().write(skin);
}

QByteArray encode_bmp(const MemorySurface& pixels) {
    BufferWriter writer;
    write_bmp_565(pixels, writer);
    return writer.bytes;
}

} // namespace kivrel::skin_compiler
