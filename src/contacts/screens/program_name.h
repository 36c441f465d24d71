/*
 * The one name that the start passes on wherever it needs the program's.
 */
#pragma once

#include <string_view>

namespace kivrel::contacts {

inline constexpr std::u16string_view kProgramName = u"Quillbook";

} // namespace kivrel::contacts
