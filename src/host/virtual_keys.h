#pragma once

#include "engine/scene/input.h"
#include "platform/ui/input_listener.h"

namespace kivrel {

/// `KeyCode::None` for a key that the engine does not know. The escape key is Backspace, as a phone's back key is.
KeyCode key_code_from_vk(platform::VirtualKey key);

} // namespace kivrel
