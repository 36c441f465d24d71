#pragma once

#include "skin_compiler/tag.h"

namespace kivrel::skin_compiler {

/// Reads a skin source with its includes followed, its constants filled in and its fragments unfolded.
/// What remains are colours, fonts, pictures and named nodes made of plain element kinds, in source order.
std::vector<Tag> expand_source(const QString& path);

/// `value` with each `{name}` replaced from `scope`. A name that is not there is a mistake.
Value substitute(const Value& value, const Values& scope);

} // namespace kivrel::skin_compiler
