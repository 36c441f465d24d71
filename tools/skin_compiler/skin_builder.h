#pragma once

#include "skin_compiler/skin_model.h"
#include "skin_compiler/tag.h"

namespace kivrel::skin_compiler {

/// Checks the expanded tags of a source and resolves their names. Colours, fonts and pictures must be defined before
/// they are used. `skin_name` goes in front of the picture files' names, since all skins share one folder.
SkinModel build_skin(std::vector<Tag> tags, const QString& skin_name);

} // namespace kivrel::skin_compiler
