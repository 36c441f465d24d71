/*
 * Reads a skin source into a tree of tags and lets later steps consume it. Reading recurses once
 * per element, and XML errors stay in the reader until read_tags reports them. Consumers take out
 * the attributes they know and then check that nothing is left.
 */
#include "skin_compiler/tag.h"

#include <QXmlStreamReader>

#include "engine/scene/skin_format.h"

namespace kivrel::skin_compiler {
namespace {

// Expects the reader on a start tag and leaves it on the matching end tag, so the end tag that
// stops the loop is this element's own. The root has level 0.
Tag read_tag(QXmlStreamReader& xml, const QString& path, std::size_t level) {
    Tag tag{xml.name().toString(), {path, xml.lineNumber()}, {}, {}};
    if (level > skin_format::kMaxDepth) tag.where.fail("elements are nested too deeply");
    for (const QXmlStreamAttribute& attribute : xml.attributes()) {
        tag.attributes[attribute.name().toString()] = {attribute.value().toString(), tag.where};
    }
    while (!xml.atEnd() && xml.readNext() != QXmlStreamReader::EndElement) {
        if (xml.isStartElement()) {
            tag.children.push_back(read_tag(xml, path, level + 1));
        } else if (xml.isCharacters() && !xml.isWhitespace()) {
            // An error makes atEnd() true, which ends the loops at every level.
            xml.raiseError("stray text '" + xml.text().trimmed().toString() + "'");
        }
    }
    return tag;
}

} // namespace

// An attribute written with empty text is still returned; only a missing one gives nullopt.
std::optional<Value> Tag::take(const QString& attribute) {
    auto taken = attributes.extract(attribute);
    return taken ? std::optional(std::move(taken.mapped())) : std::nullopt;
}

Value Tag::take_required(const QString& attribute) {
    std::optional<Value> value = take(attribute);
    if (!value) where.fail('<' + name + "> needs the attribute '" + attribute + "'");
    return *value;
}

void Tag::expect_nothing_else() const {
    if (!attributes.empty()) where.fail('<' + name + "> has no attribute '" + attributes.begin()->first + "'");
    if (!children.empty()) where.fail('<' + name + "> takes no children");
}

std::vector<Tag> read_tags(const QString& path, const Location& named_at) {
    QXmlStreamReader xml(read_file(path, named_at));
    xml.readNextStartElement();
    Tag root = read_tag(xml, path, 0);
    while (!xml.atEnd()) xml.readNext();
    // Checked before the root's name, because an empty file yields a tag without a name. Reading
    // on to the end also catches errors after the root element.
    if (xml.hasError()) Location{path, xml.lineNumber()}.fail(xml.errorString());
    if (root.name != "skin") root.where.fail("the outermost tag must be <skin>");
    return std::move(root.children);
}

} // namespace kivrel::skin_compiler
