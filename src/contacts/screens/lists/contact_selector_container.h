#pragma once

#include "contacts/model/contact_entry.h"
#include "contacts/model/document_listener.h"
#include "engine/widgets/alphabet_ruler.h"
#include "engine/widgets/list_element.h"

namespace kivrel::contacts {

class ContactSelectorContainer;

class ContactClickListener {
public:
    virtual ~ContactClickListener() = default;

    virtual void on_contact_click(ContactSelectorContainer& source, const ContactEntry& entry) = 0;
};

/// The list of the contacts that pass the filter, with the alphabet ruler beside it. It is no element: it works the
/// list, the ruler and the ruler's hint in its owner's tree, and keeps no copy of any contact.
class ContactSelectorContainer : private DocumentListener, private ListAdapter, private RulerListener {
public:
    ContactSelectorContainer(const Properties& bundle, ContactClickListener& click_listener)
        : bundle_(bundle), click_listener_(click_listener) {}

    void reload_skin(Element& parent);

    Element& node() const { return *node_; }

private:
    void on_document_refresh(const DocumentHint& hint) override;
    void on_item_click(ListElement& list, int index) override;
    Owned<ListItem> create_item(ListElement& list, int index) override;
    void on_ruler_letter(AlphabetRuler& ruler, const RulerEvent& event) override;

    void update_ruler_letters();
    void restart_list();
    void scroll_to_letter(std::u16string_view letter);

    const Properties& bundle_;
    ContactClickListener& click_listener_;
    AlphabetRuler ruler_{*this, u"AlphabetRulerText"};
    Element* node_ = nullptr;
    Element* hint_ = nullptr;
    ListElement* list_ = nullptr;
};

} // namespace kivrel::contacts
