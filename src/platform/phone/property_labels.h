#pragma once

#include <array>
#include <string_view>

#include "platform/phone/contact_item.h"

namespace kivrel::platform {

/// What the system's own contact dialog calls each of `kContactProperties`.
inline constexpr auto kPropertyLabels = std::to_array<std::u16string_view>({
    u"First name", u"Last name",  u"Company",   u"Mobile",    u"Work",          u"Work 2",
    u"Home",       u"Home 2",     u"Car",       u"Radio",     u"Company phone", u"Assistant's phone",
    u"E-mail",     u"E-mail 2",   u"E-mail 3",  u"Web page",  u"Middle name",   u"Suffix",
    u"Nickname",   u"Department", u"Job title", u"Assistant", u"Work fax",      u"Home fax",
    u"Pager",      u"File as",
});
static_assert(kPropertyLabels.size() == kContactProperties.size());

} // namespace kivrel::platform
