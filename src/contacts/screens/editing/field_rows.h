#pragma once

#include <span>
#include <vector>

#include "contacts/model/contact_field.h"
#include "engine/scene/list_item.h"
#include "engine/scene/properties.h"
#include "engine/widgets/list_element.h"

namespace kivrel::contacts {

/// A row of a list that shows fields in groups: the card and the kind chooser. Such a list ascends in this order, and
/// a row that is equal before and after a change stays where it is.
struct FieldRow {
    enum class Type { Head, GroupSeparator, Separator, Field, Buttons };

    /// The field that the row shows or stands above; `Unknown`, the last kind, for the rows below all fields.
    ContactFieldKind kind = ContactFieldKind::Unknown;
    Type type = Type::Field;

    auto operator<=>(const FieldRow&) const = default;
};

using FieldRows = std::vector<FieldRow>;

inline constexpr FieldRow kHeadRow{ContactFieldKind::Mobile, FieldRow::Type::Head};
inline constexpr FieldRow kClosingSeparatorRow{ContactFieldKind::Unknown, FieldRow::Type::GroupSeparator};
inline constexpr FieldRow kButtonsRow{ContactFieldKind::Unknown, FieldRow::Type::Buttons};

/// A row for each of the ascending kinds, under a separator: a group separator where a category begins.
FieldRows group_by_category(std::span<const ContactFieldKind> kinds);

/// Makes `rows` equal to `wanted` row by row, telling the list of each, so that it animates the difference.
void change_rows(FieldRows& rows, const FieldRows& wanted, ListElement& list);

/// The element for a separator of either type.
Owned<ListItem> create_separator(const Properties& bundle, FieldRow::Type type);

} // namespace kivrel::contacts
