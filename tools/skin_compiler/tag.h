#pragma once

#include <map>
#include <optional>
#include <vector>

#include "skin_compiler/files.h"

namespace kivrel::skin_compiler {

/// An attribute's value. It keeps its own place, since a fragment carries values far from where they were written.
struct Value {
    QString text;
    Location where;
};

using Values = std::map<QString, Value>;

/// An XML element of a skin source.
struct Tag {
    QString name;
    Location where;
    Values attributes;
    std::vector<Tag> children;

    /// Removes an attribute and returns it, so that what is left in the end is what nobody understood.
    std::optional<Value> take(const QString& attribute);
    Value take_required(const QString& attribute);

    /// Fails when an attribute or a child is left.
    void expect_nothing_else() const;
};

/// The tags between <skin> and </skin> in a file.
std::vector<Tag> read_tags(const QString& path, const Location& named_at);

} // namespace kivrel::skin_compiler
