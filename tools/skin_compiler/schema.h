#pragma once

#include "skin_compiler/tag.h"

/// What the engine's element kinds read. The engine takes a default for whatever it does not understand, so this is
/// the only place where a slip of the pen shows.
namespace kivrel::skin_compiler {

enum class AttributeType { Integer, Font, Point, String, Picture, Color };

struct Attribute {
    QString name;
    AttributeType type = AttributeType::String;
};

/// Fails unless the tag names an element kind.
void check_kind(const Tag& element);

/// The attribute that is written `name` on an element of `kind`. Fails when the kind does not read it, or when its
/// value is none of the words that it allows. A name with a type in front, such as `int.answer`, is not checked.
Attribute check_attribute(const QString& kind, const QString& name, const Value& value);

} // namespace kivrel::skin_compiler
