#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/phone/vcard/card.h"
#include "platform/phone/vcard/mapping.h"

namespace kivrel::platform::vcard {

/// The components of N as they are spoken: a list, "Mary,Jane", without its commas.
using SpokenName = std::array<std::u16string, kNamePartCount>;

SpokenName spoken_name(std::string_view escaped, Version version);

/// What FN should say once one part of the name has changed; empty when no name is left. People and programs give FN
/// an order or words of their own ("Doe, John", "Mum"), which are kept: only that part changes, if it is there.
std::u16string formatted_name_after(std::u16string_view formatted, const SpokenName& before, const SpokenName& after,
                                    std::size_t part);

} // namespace kivrel::platform::vcard
