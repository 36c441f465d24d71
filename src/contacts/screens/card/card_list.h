#pragma once

#include <optional>

#include "contacts/screens/card/card_row.h"
#include "contacts/screens/editing/field_rows.h"

namespace kivrel::contacts {

/// Keeps the rows of a card's list in step with its content: the head, the fields by category and, while the card is
/// edited, the buttons.
class CardList : private ListAdapter {
public:
    CardList(const Properties& bundle, const CardContent& card, CardRowListener& listener)
        : bundle_(bundle), card_(card), listener_(listener) {}

    void reload_skin(Element& parent);

    /// Shows the content from its top, at once.
    void restart();

    /// Shows what has changed in the content, with rows growing and collapsing.
    void refresh();

    /// Null for a row that shows no field.
    const ContactField* field_at(int row) const;

    /// None while the row is not in the list.
    std::optional<Point> position_of(const ListItem& row) const;

private:
    void on_item_click(ListElement& /*list*/, int index) override { listener_.on_row_action(index); }
    Owned<ListItem> create_item(ListElement& list, int index) override;

    FieldRows wanted_rows() const;

    const Properties& bundle_;
    const CardContent& card_;
    CardRowListener& listener_;
    ListElement* list_ = nullptr;
    FieldRows rows_;
};

} // namespace kivrel::contacts
