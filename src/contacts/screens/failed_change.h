#pragma once

#include <optional>

#include "contacts/model/contact_manager.h"
#include "engine/scene/properties.h"

namespace kivrel::contacts {

/// What the user asked of a contact.
enum class ContactChange { Create, Edit, Delete };

/// When the change was not made, tells the user so in the program's message box: which contact, by the name that the
/// list shows, and why. A contact that was to be created has no name yet (`oid` 0). The box runs the loop until it is
/// dismissed, so the screens may have changed by the time that this returns.
void tell_if_failed(std::optional<platform::WriteFailure> failure, ContactChange change, int oid,
                    const Properties& texts);

} // namespace kivrel::contacts
