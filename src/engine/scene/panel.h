#pragma once

#include "engine/scene/element.h"

namespace kivrel {

/// The base of every screen, popup menu and list row.
class Panel : public Element {};

} // namespace kivrel
