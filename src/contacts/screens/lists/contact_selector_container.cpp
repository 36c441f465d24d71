#include "contacts/screens/lists/contact_selector_container.h"

#include "contacts/model/document.h"
#include "contacts/screens/lists/contacts_list_element.h"
#include "engine/scene/binding.h"

namespace kivrel::contacts {
namespace {

const EntryList& listed() {
    return Document::get_instance()->filtered();
}

} // namespace

void ContactSelectorContainer::reload_skin(Element& parent) {
    node_ = &bind_element(parent, u"ContactSelectorContainer");
    list_ = &bind_element<ListElement>(parent, u"ContactsList");
    list_->set_adapter(this);

    Element& ruler = bind_element(parent, u"ContactsListRuler");
    ruler_.load(ruler, bundle_);
    hint_ = &bind_element(ruler, u"hint");
    hint_->set_visible(false);

    update_ruler_letters();
    restart_list();
}

void ContactSelectorContainer::on_document_refresh(const DocumentHint& hint) {
    using enum DocumentChange;
    switch (hint.change) {
    case FilteredAdd:
        list_->on_item_inserted(hint.index);
        list_->scroll_to(hint.index);
        break;
    case FilteredRemove: list_->on_item_removed(hint.index); break;
    case FilteredChange: list_->refresh_item(hint.index); break;
    case FilterChange: restart_list(); break;
    case SortedAdd:
    case SortedRemove:
    case SortedChange: update_ruler_letters(); break;
    case SortChange: // which also ends the load
        update_ruler_letters();
        restart_list();
        break;
    default: break;
    }
}

void ContactSelectorContainer::on_item_click(ListElement& /*list*/, int index) {
    if (index < std::ssize(listed())) click_listener_.on_contact_click(*this, *listed()[index]);
}

Owned<ListItem> ContactSelectorContainer::create_item(ListElement& /*list*/, int /*index*/) {
    return std::make_unique<ContactsListElement>(bundle_, listed());
}

void ContactSelectorContainer::on_ruler_letter(AlphabetRuler& /*ruler*/, const RulerEvent& event) {
    hint_->set_visible(event.pressed);
    hint_->set_property(u"#text", event.letter);
    if (!event.pressed && !event.cancelled) scroll_to_letter(event.letter);
}

void ContactSelectorContainer::update_ruler_letters() {
    const Document& document = *Document::get_instance();
    ruler_.set_letters(initial_letters(document.sorted(), document.sorting()));
}

void ContactSelectorContainer::restart_list() {
    list_->set_item_count(std::ssize(listed()));
}

void ContactSelectorContainer::scroll_to_letter(std::u16string_view letter) {
    const Sorting sorting = Document::get_instance()->sorting();
    if (const auto first = find_initial_letter(listed(), sorting, letter)) list_->scroll_to(*first);
}

} // namespace kivrel::contacts
