#include "contacts/screens/editing/select_field_form_element.h"

#include "engine/widgets/multi_element.h"
#include "engine/widgets/text_element.h"
#include "engine/widgets/widget_binding.h"

namespace kivrel::contacts {

SelectFieldFormElement::SelectFieldFormElement(const Properties& bundle, ContactFieldKind kind, Action on_action)
    : on_action_(std::move(on_action)) {
    load_node(*this, bundle, u"SelectFieldFormElement");
    bind_element<TextElement>(*this, u"big").set_text(bundle.lookup(kind_name(kind)));
    auto& icons = bind_element<MultiElement>(*this, u"icons");
    icons.set_enabled(false);
    icons.set_current(icon_index(kind));
    bind_button(*this, u"action", this);
}

} // namespace kivrel::contacts
