#include "skin_compiler/skin_writer.h"

#include <array>
#include <span>
#include <utility>

#include <QtEndian>

#include "engine/render/bmp.h"
#include "engine/scene/skin_format.h"
#include "utility/byte_stream.h"

namespace kivrel::skin_compiler {

using namespace skin_format;

namespace {

template <typename Number, typename... Values>
QByteArray encode(Values... values) {
    const std::array<Number, sizeof...(values)> numbers{qToLittleEndian(static_cast<Number>(values))...};
    return {reinterpret_cast<const char*>(numbers.data()), sizeof numbers};
}

QByteArray encode_units(QStringView text) {
    QByteArray bytes;
    for (const QChar unit : text) bytes += encode<quint16>(unit.unicode());
    return bytes;
}

QByteArray encode_text(const QString& text) {
    return encode_units(text) + encode<quint16>(0);
}

QByteArray padded(const QByteArray& value) {
    return QByteArray(kPaddingSize, 0) + value;
}

QByteArray encode_value(int integer) {
    return padded(encode<qint32>(integer));
}

QByteArray encode_value(Point point) {
    return padded(encode<qint16>(point.x, point.y));
}

QByteArray encode_value(std::uint16_t string_index) {
    return encode<quint16>(string_index);
}

QByteArray encode_value(const PictureRegion& region) {
    QByteArray bytes;
    for (const Point point : {region.source_start, region.inner_start, region.inner_end, region.source_end}) {
        bytes += encode<quint16>(point.x, point.y);
    }
    return bytes + encode<quint8>(region.image, 0);
}

QByteArray encode_value(Color color) {
    return padded(encode<quint8>(color.r, color.g, color.b, 0));
}

/// Visits the tables of a record in the order of the file.
template <typename Visit>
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
        std::vector<const Node*> nodes;
        for (const Node& node : skin.nodes) {
            nodes.push_back(&node);
            write_attribute_names(node.second);
        }
        const qsizetype names = write_names_section(skin);
        const qsizetype root = write_tree(nodes);
        const QByteArray header =
            encode_units(kMagic).leftJustified(kHeaderFieldsOffset, 0) +
            encode<qint32>(root, skin.images.size(), skin.fonts.size(), names, skin.strings.size());
        return file_.replace(0, header.size(), header);
    }

private:
    using Node = std::pair<const QString, Record>;

    /// Appends on a 4-byte boundary, so that a reader may use the numbers in place.
    qsizetype append(const QByteArray& bytes) {
        constexpr qsizetype kAlignment = 4;
        file_.append(-file_.size() & (kAlignment - 1), 0);
        const qsizetype offset = file_.size();
        file_ += bytes;
        return offset;
    }

    qsizetype append_once(const QByteArray& bytes) {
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

    qsizetype write_names_section(const SkinModel& skin) {
        QByteArray section;
        for (const NamedImage& image : skin.images) section += encode_text(image.name);
        for (const QString& text : skin.fonts + skin.strings) section += encode_text(text);
        return append(section);
    }

    qsizetype write_tree(std::span<const Node* const> sorted) {
        if (sorted.empty()) return kNoEntry;
        const std::size_t middle = sorted.size() / 2;
        const auto& [name, record] = *sorted[middle];
        const qsizetype left = write_tree(sorted.first(middle));
        const qsizetype right = write_tree(sorted.subspan(middle + 1));
        const qsizetype id = append_once(encode_text(name));
        const qsizetype entry = append(encode<qint32>(left, right, id) + encode_record(record));
        if (std::cmp_greater(file_.size(), kMaxFileSize) || std::cmp_greater(name.size(), kMaxTextLength)) {
            record.where.fail("the skin format has no room for this node");
        }
        return entry;
    }

    QByteArray encode_record(const Record& record) {
        QByteArray body;
        for (const Record& child : record.children) body += encode<qint32>(append_once(encode_record(child)));
        const auto bound = [&] { return encode_short_offset(qsizetype{kRecordHeadSize} + body.size(), record); };
        QByteArray bounds = bound();
        for_each_table(record, [&](const auto& table) {
            for (const auto& [name, value] : table) {
                body += encode_short_offset(append_once(encode_text(name)), record) + encode_value(value);
            }
            bounds += bound();
        });
        return bounds + encode<quint16>(record.children.size()) + body;
    }

    static QByteArray encode_short_offset(qsizetype offset, const Record& record) {
        if (!std::in_range<quint16>(offset)) {
            record.where.fail("the skin format has no room for this element's attributes");
        }
        return encode<quint16>(offset);
    }

    QByteArray file_{kHeaderSize, 0};
    std::map<QByteArray, qsizetype> offsets_;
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
    return SkinWriter().write(skin);
}

QByteArray encode_bmp(const MemorySurface& pixels) {
    BufferWriter writer;
    write_bmp_565(pixels, writer);
    return writer.bytes;
}

} // namespace kivrel::skin_compiler
