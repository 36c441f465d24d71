/*
 * Construction fetches the one Document and joins its listeners, so the Document must exist first;
 * destruction leaves them.
 */
#include "contacts/model/document_listener.h"

#include "contacts/model/document.h"

namespace kivrel::contacts {

DocumentListener::DocumentListener() : listeners_(Document::get_instance()->listeners()) {
    listeners_.add(*this);
}

DocumentListener::~DocumentListener() {
    listeners_.remove(*this);
}

} // namespace kivrel::contacts
