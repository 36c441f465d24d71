#pragma once

#include "contacts/model/document_hint.h"

namespace kivrel::contacts {

class DocumentListeners;

/// Hears every change of the Document for as long as it lives. The Document must outlive it.
class DocumentListener {
public:
    DocumentListener(const DocumentListener&) = delete;
    DocumentListener& operator=(const DocumentListener&) = delete;
    virtual ~DocumentListener();

    /// Called inside the changing operation, on its thread. Must not create or destroy listeners.
    virtual void on_document_refresh(const DocumentHint& /*hint*/) {}

protected:
    /// Joins the listeners of the one Document.
    DocumentListener();

private:
    DocumentListeners& listeners_;
};

} // namespace kivrel::contacts
