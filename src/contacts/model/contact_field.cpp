/*
 * Sorts field kinds into phone, mail, web and text, and gives each its name and icon. All of it
 * rests on the order of the enumerators: the categories are ranges of it and the names an array
 * indexed by it, so a new kind must go into the right range and into the array at the same place.
 */
#include "contacts/model/contact_field.h"

#include <array>
#include <cstddef>

namespace kivrel::contacts {
namespace {

constexpr auto kKindNames = std::to_array<std::u16string_view>({
    u"Mobile",        u"BusinessTel",    u"Business2Tel", u"HomeTel",     u"Home2Tel",   u"CarTel",
    u"RadioTel",      u"CompanyMainTel", u"AssistantTel", u"Email1",      u"Email2",     u"Email3",
    u"WebPage",       u"MiddleName",     u"Suffix",       u"NickName",    u"Department", u"JobTitle",
    u"AssistantName", u"BusinessFax",    u"HomeFax",      u"PagerNumber", u"FileAs",     u"Unknown",
});
// Catches a missing or extra name, but not two names in swapped places.
static_assert(kKindNames.size() == static_cast<std::size_t>(ContactFieldKind::Unknown) + 1);

constexpr int kMobileIcon = 0;
constexpr int kPhoneIcon = 1;
constexpr int kMailIcon = 2;
constexpr int kWebIcon = 3;
constexpr int kTextIcon = 7;

} // namespace

FieldCategory field_category(ContactFieldKind kind) {
    using enum ContactFieldKind;
    if (kind >= Mobile && kind <= AssistantTel) return FieldCategory::Phone;
    if (kind >= Email1 && kind <= Email3) return FieldCategory::Mail;
    return kind == WebPage ? FieldCategory::Web : FieldCategory::Text;
}

std::u16string_view kind_name(ContactFieldKind kind) {
    return kKindNames.at(static_cast<std::size_t>(kind));
}

int icon_index(ContactFieldKind kind) {
    switch (field_category(kind)) {
    // Mobile belongs to the phone category but has a frame of its own.
    case FieldCategory::Phone: return kind == ContactFieldKind::Mobile ? kMobileIcon : kPhoneIcon;
    case FieldCategory::Mail: return kMailIcon;
    case FieldCategory::Web: return kWebIcon;
    case FieldCategory::Text: break;
    }
    return kTextIcon;
}

} // namespace kivrel::contacts
