/*
 * Checks elements and attributes against one table that says, for each attribute, its type, the
 * kinds that read it and, for some, the words allowed. The skin builder calls check_kind for an
 * element and then check_attribute for its attributes; the type that comes back decides how the
 * value is parsed and where it is stored. Number, point and colour syntax is not tested here but
 * when the value is parsed.
 */
#include "skin_compiler/schema.h"

#include <QStringList>

#include "engine/scene/input.h"

namespace kivrel::skin_compiler {
namespace {

using enum AttributeType;

// Lists are split at single spaces, so the space that ends the first piece matters: without it
// "progress" and "label_edit" would run together into one unknown word.
constexpr const char* kAllKinds =
    "node text color image edit htable vtable button vlist multinode progress "
    "label_edit clip richtext";
constexpr const char* kTextKinds = "text edit richtext";
constexpr const char* kAnchors =
    "MIN_SIDE BOTH_SIDE MAX_SIDE RATIO CENTER MIN_SIDE_NO_SIZE MAX_SIDE_NO_SIZE "
    "BOTH_SIDE_NO_SIZE CENTER_NO_SIZE";

// One row of the table. Both lists are words separated by single spaces, and `words` is also shown
// in the error message.
struct Rule {
    AttributeType type;
    const char* kinds;
    const char* words = nullptr; ///< The values allowed, when not all are.
};

// Built on the first call and shared from then on. A new attribute needs a row here, or elements
// must write it with a type in front.
const std::map<QString, Rule>& rules() {
    static const std::map<QString, Rule> kRules{
        {"id", {String, kAllKinds}},
        {"anchor_x", {String, kAllKinds, kAnchors}},
        {"anchor_y", {String, kAllKinds, kAnchors}},
        {"border_min", {Point, kAllKinds}},
        {"border_max", {Point, kAllKinds}},
        {"design_size", {Point, kAllKinds}},
        {"cache", {Integer, kAllKinds}},
        {"cache_alpha", {Integer, kAllKinds}},
        {"visibility_animation", {String, kAllKinds, "scale pop right bottom left top flip"}},
        {"table_ratio", {Integer, kAllKinds}},
        {"delay", {String, kAllKinds}},
        {"text", {String, "text edit richtext button multinode label_edit"}},
        {"font", {Font, kTextKinds}},
        {"color", {Color, "text edit richtext color"}},
        {"halign", {String, kTextKinds, "LEFT CENTER RIGHT JUSTIFY"}},
        {"valign", {String, kTextKinds, "TOP VCENTER BOTTOM"}},
        {"wrap", {Integer, kTextKinds}},
        {"ellipsis", {Integer, kTextKinds}},
        {"grow", {Integer, "text edit richtext image vlist"}},
        {"grow_min", {Integer, "text edit"}},
        {"background_color", {Color, "edit"}},
        {"src", {Picture, "image"}},
        {"mask", {Picture, "image"}},
        {"alpha", {Integer, "image"}},
        {"bind_key", {String, "button"}},
        {"extra_keys", {String, "button"}},
        {"movie", {Integer, "multinode"}},
        {"scroll_border_min", {Point, "vlist"}},
        {"scroll_border_max", {Point, "vlist"}},
        {"highlight", {Picture, "vlist"}},
        {"highlight_alpha", {Integer, "vlist"}},
    };
    return kRules;
}

// Compares whole words, so "label" does not pass because of "label_edit".
bool is_among(const QString& word, const char* words) {
    return QString(words).split(' ').contains(word);
}

// The part before the first dot is the type and all the rest is the name: "int.answer" gives
// answer as an Integer, and "int.a.b" gives a.b. A prefix that is no type yields nothing, and the
// full name then has to be in the table.
std::optional<Attribute> with_written_type(const QString& name) {
    static const std::map<QString, AttributeType> kTypes{{"int", Integer},   {"font", Font},       {"point", Point},
                                                         {"string", String}, {"picture", Picture}, {"color", Color}};
    const auto type = kTypes.find(name.section('.', 0, 0));
    if (!name.contains('.') || type == kTypes.end()) return std::nullopt;
    return Attribute{name.section('.', 1), type->second};
}

// KeyCode::None doubles as the sign of an unknown name, so the word None has to be let through by
// its text.
void check_key(const Value& name) {
    if (name.text != "None" && parse_key_code(name.text.toStdU16String()) == KeyCode::None) {
        name.where.fail("'" + name.text + "' is not the name of a key");
    }
}

void check_value(const QString& name, const Rule& rule, const Value& value) {
    if (rule.words != nullptr && !is_among(value.text, rule.words)) {
        value.where.fail("'" + value.text + "' is no value of " + name + "; it takes " + rule.words);
    }
    if (name == "bind_key") check_key(value);
    if (name == "extra_keys") {
        // Keys are separated by exactly one space; a doubled space hands an empty name to
        // check_key.
        for (const QString& key : value.text.split(' ')) check_key({key, value.where});
    }
    if (name == "delay" && value.text.toDouble() <= 0) {
        value.where.fail("'" + value.text + "' is not a number of seconds");
    }
}

} // namespace

void check_kind(const Tag& element) {
    if (!is_among(element.name, kAllKinds)) {
        element.where.fail('<' + element.name + "> is neither an element kind nor a fragment");
    }
}

Attribute check_attribute(const QString& kind, const QString& name, const Value& value) {
    // Comes before the table, so a typed name skips the checks of kind and words even if the part
    // after the dot is a known attribute.
    if (const std::optional<Attribute> attribute = with_written_type(name)) return *attribute;
    const auto rule = rules().find(name);
    if (rule == rules().end() || !is_among(kind, rule->second.kinds)) {
        value.where.fail('<' + kind + "> has no attribute '" + name + "'");
    }
    check_value(name, rule->second, value);
    return {name, rule->second.type};
}

} // namespace kivrel::skin_compiler
