#include "contacts/screens/lists/contacts_list_element.h"

#include "engine/scene/binding.h"

namespace kivrel::contacts {
namespace {

constexpr Color kOpaqueBlack{0, 0, 0, 255};

NameStyle read_style(const Properties& bundle, std::u16string_view node) {
    const ElementRecord* record = bundle.find_node(node);
    if (!record) return {Font(), kOpaqueBlack};
    return {bundle.get_font(*record, u"font"), Properties::get_color(*record, u"color", kOpaqueBlack)};
}

} // namespace

ContactsListElement::ContactsListElement(const Properties& bundle, const EntryList& entries)
    : entries_(entries),
      styles_{.second = read_style(bundle, u"ContactsListElementSecondText"),
              .filtered = read_style(bundle, u"ContactsListElementFilteredText")} {
    load_node(*this, bundle, u"ContactsListElement");
    big_ = &bind_element<RichTextElement>(*this, u"big");
    small_ = &bind_element<RichTextElement>(*this, u"small");
}

void ContactsListElement::bind(ListElement& /*list*/, Binding /*binding*/) {
    fill_contact_row(*entries_[index()], *big_, *small_, styles_);
    small_->set_visible(!small_->text().empty()); // so that a skin can centre a lone name
}

} // namespace kivrel::contacts
