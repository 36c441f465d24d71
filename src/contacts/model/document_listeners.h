#pragma once

#include <vector>

#include "contacts/model/document_hint.h"
#include "contacts/model/document_listener.h"

namespace kivrel::contacts {

/// The Document's listeners in the order of their registration. Owns none of them.
class DocumentListeners {
public:
    void add(DocumentListener& listener) { listeners_.push_back(&listener); }
    void remove(DocumentListener& listener) { std::erase(listeners_, &listener); }

    void notify_listeners(const DocumentHint& hint) const {
        for (DocumentListener* listener : listeners_) listener->on_document_refresh(hint);
    }

private:
    std::vector<DocumentListener*> listeners_;
};

} // namespace kivrel::contacts
