#include "platform/phone/dialler.h"

#include "platform/system/library.h"
#include "platform/system/programs.h"

namespace kivrel::platform {
namespace {

bool make_call(std::u16string_view number) {
    return !number.empty() && open_recipient("tel", number);
}

} // namespace

void provide_dialler() {
    MakeCallFunction* function = make_call;
    provide_function(kPhoneLibrary, kMakeCallName, reinterpret_cast<AnyFunction>(function));
}

} // namespace kivrel::platform
