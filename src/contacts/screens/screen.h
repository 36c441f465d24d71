#pragma once

#include "engine/scene/panel.h"
#include "engine/scene/skin_subscriber.h"
#include "engine/scene/stage.h"

namespace kivrel::contacts {

/// A full screen that is built from a skin node, and built again whenever the skin or the language changes.
/// Its constructor and its `reload_skin` throw a `SkinError` when the skin lacks something that it needs.
class Screen : public Panel, protected SkinSubscriber {
public:
    /// Nothing happens when the screen is not on the stack.
    void pop() { Stage::current().pop_screen(*this, Animate::Yes); }

protected:
    explicit Screen(Properties& bundle) : SkinSubscriber(bundle) {}

    void push() { Stage::current().push_screen(*this, Layer::FullScreen, Animate::Yes); }
};

} // namespace kivrel::contacts
