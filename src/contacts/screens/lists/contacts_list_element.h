#pragma once

#include "contacts/screens/lists/row_texts.h"
#include "engine/scene/list_item.h"
#include "engine/scene/properties.h"

namespace kivrel::contacts {

/// The row of a contact, in the contacts list and among the favourites.
class ContactsListElement : public ListItem {
public:
    /// `entries` is the Document's list that the row's index points into.
    ContactsListElement(const Properties& bundle, const EntryList& entries);

    void bind(ListElement& list, Binding binding) override;

private:
    const EntryList& entries_;
    ContactRowStyles styles_;
    RichTextElement* big_ = nullptr;
    RichTextElement* small_ = nullptr;
};

} // namespace kivrel::contacts
