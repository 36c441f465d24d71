#pragma once

#include <optional>
#include <string_view>

#include "contacts/model/contact_entry.h"
#include "contacts/model/document_listener.h"

namespace kivrel::contacts {

/// The side of a screen that follows one contact, whoever changes or removes it.
class ContactFollower : public DocumentListener {
protected:
    /// `log_name` is the screen's name in the log.
    explicit ContactFollower(std::string_view log_name) : log_name_(log_name) {}

    void on_document_refresh(const DocumentHint& hint) override;

    /// The item id of the contact, while there is one to follow.
    virtual std::optional<int> followed_contact() const = 0;
    virtual void on_contact_change(const ContactEntry& entry) = 0;
    virtual void on_contact_remove() = 0;

private:
    void follow_change(int oid);

    std::string_view log_name_;
};

} // namespace kivrel::contacts
