#pragma once

#include "contacts/model/contact_manager.h"

namespace kivrel::contacts {

enum class EraseScope { TestContacts, AllContacts };

/// The developer's command that fills the store with contacts of random, marked texts.
void add_test_contacts(ContactManager& store, int count);

/// The developer's command that empties the store.
void erase_contacts(ContactManager& store, EraseScope scope);

} // namespace kivrel::contacts
