#pragma once

#include "engine/scene/properties.h"

namespace kivrel::contacts {

/// Builds every screen and every kind of row from a candidate skin and throws them away, so that what the skin lacks
/// comes out now, as a `SkinError`, and not at some later tap. The Document must exist.
void check_skin(Properties& candidate);

} // namespace kivrel::contacts
