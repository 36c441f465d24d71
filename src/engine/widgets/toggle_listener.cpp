/*
 * Passes a click on as `ChangedBy::User`, which tells it from a change by the program.
 */
#include "engine/widgets/toggle_listener.h"

#include "engine/widgets/multi_element.h"

namespace kivrel {

void ToggleListener::on_click(MultiElement& element, const ButtonEvent& /*event*/) {
    element.advance(ChangedBy::User);
}

} // namespace kivrel
