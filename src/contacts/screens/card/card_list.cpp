/*
 * Turns the card's content into a list of row descriptions and creates the matching list items on
 * request. A restart replaces the descriptions outright, while a refresh works out the change from
 * the old ones to the new. The list element comes from the skin, so a skin must be loaded before
 * anything else is asked of the list.
 */
#include "contacts/screens/card/card_list.h"

#include <algorithm>

#include "contacts/screens/card/contact_field_buttons.h"
#include "contacts/screens/card/contact_field_element.h"
#include "contacts/screens/card/contact_head.h"

namespace kivrel::contacts {

void CardList::reload_skin(Element& parent) {
    list_ = &bind_element<ListElement>(parent, u"List");
    list_->set_adapter(this);
    restart();
}

void CardList::restart() {
    // The rows come first, since create_item looks up in them whatever index the list asks for.
    rows_ = wanted_rows();
    list_->set_item_count(std::ssize(rows_));
}

void CardList::refresh() {
    change_rows(rows_, wanted_rows(), *list_);
    // A field with a new value but the same kind yields the same row, so comparing rows does not
    // reveal it; this brings such rows up to date.
    list_->refresh_all();
}

const ContactField* CardList::field_at(int row) const {
    // Looked up afresh by kind, because the card's entry is replaced as a whole when the contact
    // changes.
    return rows_[row].type == FieldRow::Type::Field ? card_.entry.record.find_field(rows_[row].kind) : nullptr;
}

std::optional<Point> CardList::position_of(const ListItem& row) const {
    return row.index() == ListItem::kNoIndex ? std::nullopt : list_->get_item_position(row.index());
}

Owned<ListItem> CardList::create_item(ListElement& /*list*/, int index) {
    switch (const FieldRow row = rows_[index]; row.type) {
    case FieldRow::Type::Head: return std::make_unique<ContactHead>(bundle_, card_, listener_);
    case FieldRow::Type::Field: return std::make_unique<ContactFieldElement>(bundle_, card_, listener_, row.kind);
    case FieldRow::Type::Buttons: return std::make_unique<ContactFieldButtons>(bundle_, listener_);
    default: return create_separator(bundle_, row.type);
    }
}

FieldRows CardList::wanted_rows() const {
    const auto& fields = card_.entry.record.fields;
    std::vector<ContactFieldKind> kinds(fields.size());
    std::ranges::transform(fields, kinds.begin(), &ContactField::kind);
    // Sorted so that the order of the rows does not depend on that of the fields in the record.
    std::ranges::sort(kinds);

    FieldRows rows = group_by_category(kinds);
    // The head is row 0 in either mode. If the grouped fields take 5 rows, the card has 6 in view
    // mode and 8 in edit mode.
    rows.insert(rows.begin(), kHeadRow);
    if (card_.mode == CardMode::Edit) rows.insert(rows.end(), {kClosingSeparatorRow, kButtonsRow});
    return rows;
}

} // namespace kivrel::contacts
