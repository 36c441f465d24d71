#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kivrel::platform {

/// Names a contact for good. Always positive; it survives restarts, edits and renamed files, and is never given to
/// another contact.
using ItemId = std::int32_t;

/// The high word names the property, the low word its type (0x001F is text).
enum class PropertyId : std::uint32_t {
    FirstName = 0x0082001F,
    LastName = 0x0084001F,
    Company = 0x008A001F,
    Mobile = 0x0096001F,
    BusinessTel = 0x0097001F,
    Business2Tel = 0x0098001F,
    HomeTel = 0x0099001F,
    Home2Tel = 0x009A001F,
    CarTel = 0x009E001F,
    RadioTel = 0x009F001F,
    CompanyMainTel = 0x00A0001F,
    AssistantTel = 0x00A1001F,
    Email1 = 0x0090001F,
    Email2 = 0x0091001F,
    Email3 = 0x0092001F,
    WebPage = 0x00A7001F,
    MiddleName = 0x0083001F,
    Suffix = 0x0085001F,
    NickName = 0x0086001F,
    Department = 0x008B001F,
    JobTitle = 0x008C001F,
    AssistantName = 0x008F001F,
    BusinessFax = 0x009B001F,
    HomeFax = 0x009C001F,
    PagerNumber = 0x009D001F,
    FileAs = 0x0080001F,
};

/// Every text property, in the order in which an item lists them: the three names, then the field kinds.
inline constexpr std::array kContactProperties{
    PropertyId::FirstName,   PropertyId::LastName,      PropertyId::Company,        PropertyId::Mobile,
    PropertyId::BusinessTel, PropertyId::Business2Tel,  PropertyId::HomeTel,        PropertyId::Home2Tel,
    PropertyId::CarTel,      PropertyId::RadioTel,      PropertyId::CompanyMainTel, PropertyId::AssistantTel,
    PropertyId::Email1,      PropertyId::Email2,        PropertyId::Email3,         PropertyId::WebPage,
    PropertyId::MiddleName,  PropertyId::Suffix,        PropertyId::NickName,       PropertyId::Department,
    PropertyId::JobTitle,    PropertyId::AssistantName, PropertyId::BusinessFax,    PropertyId::HomeFax,
    PropertyId::PagerNumber, PropertyId::FileAs,
};

/// The place of a property in `kContactProperties`.
constexpr std::size_t property_index(PropertyId id) {
    std::size_t index = 0;
    while (kContactProperties[index] != id) ++index;
    return index;
}

struct PropertyValue {
    PropertyId id;
    std::u16string text;

    bool operator==(const PropertyValue&) const = default;
};

/// A contact as it was read.
struct ContactItem {
    ItemId id = 0;
    /// Only what the contact has: no empty text, each property at most once, in the order of `kContactProperties`.
    std::vector<PropertyValue> properties;

    bool operator==(const ContactItem&) const = default;
};

} // namespace kivrel::platform
