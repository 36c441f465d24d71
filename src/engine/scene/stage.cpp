/*
 * Keeps one process-wide pointer to the live stage, set by the constructor and cleared by the
 * destructor, so that elements can reach it without being handed it.
 */
#include "engine/scene/stage.h"

#include "engine/scene/element.h"
#include "utility/log.h"

namespace kivrel {
namespace {

Stage* current_stage = nullptr;

} // namespace

Stage::Stage() {
    if (exists()) gluck(u"Stage::Stage", u"there is a stage already");
    current_stage = this;
}

// Runs after a derived destructor's body, during which exists() still holds.
Stage::~Stage() {
    current_stage = nullptr;
}

bool Stage::exists() {
    return current_stage != nullptr;
}

Stage& Stage::current() {
    if (!exists()) gluck(u"Stage::current", u"there is no stage");
    return *current_stage;
}

void Stage::fit_to_client_area(Element& screen) const {
    const Point area = client_size();
    screen.set_horizontal(0, area.x);
    screen.set_vertical(0, area.y);
}

} // namespace kivrel
