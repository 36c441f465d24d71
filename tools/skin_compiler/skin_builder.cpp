/*
 * Sorts expanded tags into colours, fonts, pictures and nodes and builds a SkinModel from them in
 * a single pass. Definitions are kept in maps by name and looked up while nodes are built, so a
 * font or picture must come before the first node that uses it. A node becomes a tree of records
 * through build_record, and set files each attribute by its type. Strings and font descriptions
 * are stored once and referred to by index. Any mistake throws, which abandons the whole build.
 */
#include "skin_compiler/skin_builder.h"

#include <limits>

#include <QRegularExpression>

#include "engine/scene/skin_format.h"
#include "skin_compiler/picture_source.h"
#include "skin_compiler/placement.h"
#include "skin_compiler/schema.h"
#include "skin_compiler/values.h"

namespace kivrel::skin_compiler {
namespace {

// With at most 65535 strings the highest index is 65534, which fits the 16 bits that records
// store.
constexpr std::size_t kMaxStrings = std::numeric_limits<std::uint16_t>::max();

template <class Definition>
void define(std::map<QString, Definition>& definitions, const Value& name, Definition definition) {
    if (!definitions.emplace(name.text, std::move(definition)).second) {
        name.where.fail("'" + name.text + "' is defined twice");
    }
}

// The reference points into the map and holds while the entry exists, since a std::map does not
// move its entries.
template <class Definition>
const Definition& look_up(const std::map<QString, Definition>& definitions, const Value& name, const char* what) {
    const auto found = definitions.find(name.text);
    if (found == definitions.end()) name.where.fail("there is no " + QString(what) + " '" + name.text + "'");
    return found->second;
}

/// The index of a text in one of the file's lists, to which it is added when it is new.
int intern(QStringList& texts, const Value& value, std::size_t limit) {
    // Texts are only ever appended, so an index handed out earlier stays right, and a repeated
    // text gets the index of its first use.
    if (!texts.contains(value.text)) texts.append(value.text);
    // Checked after appending, so a list may hold exactly `limit` texts. The extra entry of a
    // failed call does not matter, because the exception ends the build.
    if (std::cmp_greater(texts.size(), limit) || std::cmp_greater(value.text.size(), skin_format::kMaxTextLength)) {
        value.where.fail("the skin format has no room for this text");
    }
    return static_cast<int>(texts.indexOf(value.text));
}

Rect take_rect_within(Tag& picture, const QString& attribute, const Rect& bounds) {
    const std::optional<Value> value = picture.take(attribute);
    // Without the attribute the whole of `bounds` is meant.
    const Rect rect = value ? parse_rect(*value) : bounds;
    // Clipping to the bounds changes a rectangle that sticks out, which is how it is found.
    // Negative sides are tested on their own.
    if (rect.width() < 0 || rect.height() < 0 || rect.intersected(bounds) != rect) {
        picture.where.fail(attribute + " does not lie within the picture");
    }
    return rect;
}

// Good for one build: the finished model is moved out at the end, while the lookup maps keep their
// entries.
class SkinBuilder {
public:
    explicit SkinBuilder(QString skin_name) : skin_name_(std::move(skin_name)) {}

    SkinModel build(std::vector<Tag> tags) {
        for (Tag& tag : tags) {
            if (tag.name == "colors") {
                add_colors(tag);
            } else if (tag.name == "font") {
                add_font(tag);
            } else if (tag.name == "picture") {
                add_picture(tag);
            } else {
                add_node(tag);
            }
        }
        return std::move(skin_);
    }

private:
    void add_colors(const Tag& tag) {
        for (const auto& [name, value] : tag.attributes) {
            // The parsed result is dropped; the call is there to report a bad colour at its
            // definition, even if no node uses it.
            parse_color(color_value(value));
            // A colour may name an earlier one. It is stored resolved, so later lookups take a
            // single step.
            define(colors_, {name, value.where}, color_value(value));
        }
    }

    void add_font(Tag& tag) {
        // Builds a text of size, three flags and face, so size 12 with bold=1 starts "12 1 0 0".
        // Fonts with different names but equal descriptions end up sharing one index.
        QStringList description{QString::number(parse_integer(tag.take_required("size")))};
        for (const char* flag : {"bold", "italic", "underline"}) {
            const std::optional<Value> value = tag.take(flag);
            description << (value && parse_integer(*value) != 0 ? "1" : "0");
        }
        description << tag.take_required("face").text;
        define(fonts_, tag.take_required("name"), Value{description.join(' '), tag.where});
        tag.expect_nothing_else();
    }

    void add_picture(Tag& tag) {
        static const QRegularExpression kFileName(R"(^[\w-]+$)");
        const Value name = tag.take_required("name");
        if (!kFileName.match(name.text).hasMatch()) {
            tag.where.fail("a picture's name becomes a file's: use letters, digits, '_' and '-'");
        }
        if (skin_.images.size() == skin_format::kMaxPictures) {
            tag.where.fail("the skin format has no room for another picture");
        }
        // An SVG picture sees the colours defined so far, so their tag must come before this one.
        MemorySurface pixels = take_pixels(tag, colors_);
        const Rect source = take_rect_within(tag, "source", pixels.bounds());
        // Bounded by `source` and not by the whole picture, and equal to `source` when left out.
        const Rect inner = take_rect_within(tag, "inner", source);
        tag.expect_nothing_else();
        // The region records the size of the image list as its index, so this must run before the
        // push_back below: the first picture gets 0.
        define(pictures_, name,
               {source.top_left(), inner.top_left(), inner.bottom_right(), source.bottom_right(), skin_.images.size()});
        skin_.images.push_back({skin_name_ + '_' + name.text, std::move(pixels)});
    }

    void add_node(Tag& tag) {
        check_kind(tag);
        const Value name = tag.take_required("name");
        // The name serves as the id unless the tag has an id of its own.
        tag.attributes.try_emplace("id", name);
        // The limit on elements holds for one top-level node, so the count starts over here and
        // not in the recursion.
        elements_in_node_ = 0;
        define(skin_.nodes, name, build_record(tag, 1));
    }

    Record build_record(Tag& element, std::size_t level) {
        // The node itself is level 1 and counts as the first element, so both limits include it.
        if (level > skin_format::kMaxDepth || ++elements_in_node_ > skin_format::kMaxElementsInNode) {
            element.where.fail("the node is too deep or too large for the skin format");
        }
        check_kind(element);
        // Has to run before the attributes are checked: the table has no row for names such as
        // left or width, but it knows the points and anchors that replace them.
        expand_placement(element);
        Record record;
        record.where = element.where;
        set(record, {"type", AttributeType::String}, {element.name, element.where});
        for (const auto& [name, value] : element.attributes) {
            set(record, check_attribute(element.name, name, value), value);
        }
        for (Tag& child : element.children) record.children.push_back(build_record(child, level + 1));
        return record;
    }

    // The type picks both the parser and the map, so one name can stand in several maps of a
    // record without a clash. Fonts are looked up by name and then interned by description, and a
    // picture's region is copied into the record.
    void set(Record& record, const Attribute& attribute, const Value& value) {
        switch (attribute.type) {
        case AttributeType::Integer: record.integers[attribute.name] = parse_integer(value); break;
        case AttributeType::Font:
            record.fonts[attribute.name] = intern(skin_.fonts, look_up(fonts_, value, "font"), skin_format::kMaxFonts);
            break;
        case AttributeType::Point: record.points[attribute.name] = parse_point(value); break;
        case AttributeType::String:
            record.strings[attribute.name] = static_cast<std::uint16_t>(intern(skin_.strings, value, kMaxStrings));
            break;
        case AttributeType::Picture: record.pictures[attribute.name] = look_up(pictures_, value, "picture"); break;
        case AttributeType::Color: record.colors[attribute.name] = parse_color(color_value(value)); break;
        }
    }

    // Defined names win over literal colours. An unknown name comes back as it is, and parse_color
    // then has to make sense of it.
    Value color_value(const Value& name_or_value) const {
        const auto named = colors_.find(name_or_value.text);
        return named == colors_.end() ? name_or_value : named->second;
    }

    // Put in front of each picture's name, with '_' between, to form the image's name.
    QString skin_name_;
    SkinModel skin_;
    Values colors_;
    Values fonts_;
    std::map<QString, PictureRegion> pictures_;
    std::size_t elements_in_node_ = 0;
};

} // namespace

SkinModel build_skin(std::vector<Tag> tags, const QString& skin_name) {
    return SkinBuilder(skin_name).build(std::move(tags));
}

} // namespace kivrel::skin_compiler
