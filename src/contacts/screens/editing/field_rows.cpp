#include "contacts/screens/editing/field_rows.h"

#include "engine/scene/binding.h"

namespace kivrel::contacts {

FieldRows group_by_category(std::span<const ContactFieldKind> kinds) {
    FieldRows rows;
    for (const ContactFieldKind kind : kinds) {
        const bool continues_group = !rows.empty() && field_category(rows.back().kind) == field_category(kind);
        rows.push_back({kind, continues_group ? FieldRow::Type::Separator : FieldRow::Type::GroupSeparator});
        rows.push_back({kind, FieldRow::Type::Field});
    }
    return rows;
}

void change_rows(FieldRows& rows, const FieldRows& wanted, ListElement& list) {
    for (int at = 0; at < std::ssize(rows) || at < std::ssize(wanted);) {
        if (at == std::ssize(rows) || (at < std::ssize(wanted) && wanted[at] < rows[at])) {
            rows.insert(rows.begin() + at, wanted[at]);
            list.on_item_inserted(at++);
        } else if (at == std::ssize(wanted) || rows[at] < wanted[at]) {
            rows.erase(rows.begin() + at);
            list.on_item_removed(at);
        } else {
            ++at;
        }
    }
}

Owned<ListItem> create_separator(const Properties& bundle, FieldRow::Type type) {
    Owned<ListItem> row = std::make_unique<ListItem>();
    load_node(*row, bundle, type == FieldRow::Type::GroupSeparator ? u"GroupSeparatorElement" : u"SeparatorElement");
    row->set_selectable(false);
    return row;
}

} // namespace kivrel::contacts
