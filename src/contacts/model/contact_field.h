#pragma once

#include <string>
#include <string_view>

namespace kivrel::contacts {

/// The kinds of field, in the order in which a card lists them.
enum class ContactFieldKind {
    Mobile,
    BusinessTel,
    Business2Tel,
    HomeTel,
    Home2Tel,
    CarTel,
    RadioTel,
    CompanyMainTel,
    AssistantTel,
    Email1,
    Email2,
    Email3,
    WebPage,
    MiddleName,
    Suffix,
    NickName,
    Department,
    JobTitle,
    AssistantName,
    BusinessFax,
    HomeFax,
    PagerNumber,
    FileAs,
    Unknown, ///< Only the kind of a default field: the store has no place for it.
};

/// What a field is for. Faxes and pagers cannot be called, so they are text.
enum class FieldCategory { Phone = 0, Mail = 1, Web = 2, Text = 4 };

FieldCategory field_category(ContactFieldKind kind);

/// The kind's name, which is also the language key of its label.
std::u16string_view kind_name(ContactFieldKind kind);

/// The frame that the icon of a field row shows for the kind.
int icon_index(ContactFieldKind kind);

/// One phone number, address, web page or text of a contact.
struct ContactField {
    ContactFieldKind kind = ContactFieldKind::Unknown;
    std::u16string value; ///< Writing an empty value to the store deletes the field.

    FieldCategory category() const { return field_category(kind); }
    std::u16string_view kind_name() const { return contacts::kind_name(kind); }
};

} // namespace kivrel::contacts
