#pragma once

#include "engine/scene/panel.h"
#include "engine/scene/properties.h"
#include "engine/scene/stage.h"

namespace kivrel::contacts {

/// An empty overlay that lives for one frame, in which it has every screen rebuilt. So a change of skin or language
/// takes effect after the menu that asked for it has closed.
class SkinReloadForm final : public Panel {
public:
    explicit SkinReloadForm(Properties& bundle) : bundle_(bundle) {}

    void show() { Stage::current().push_screen(*this, Layer::Overlay, Animate::Yes); }

    void update(double /*dt*/) override {
        bundle_.send_reload_skin();
        Stage::current().pop_screen(*this, Animate::Yes);
    }

private:
    Properties& bundle_;
};

} // namespace kivrel::contacts
