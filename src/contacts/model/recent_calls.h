#pragma once

#include <initializer_list>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "contacts/model/call_log_entry.h"
#include "contacts/model/contact_entry.h"
#include "contacts/model/document_listeners.h"

namespace kivrel::contacts {

struct RecentCall {
    int index = 0; ///< The call's position among the recents, which never changes.
    CallLogEntry entry;
    const ContactEntry* contact = nullptr; ///< Whom the call is bound to, if anybody.
};

/// The calls of this run, oldest first, each bound to the contact that has its number.
class RecentCalls {
public:
    explicit RecentCalls(const DocumentListeners& listeners) : listeners_(listeners) {}

    const std::vector<RecentCall>& calls() const { return calls_; }

    /// Appends a call, bound to the Mobile field of `mobile_owner` unless that is null. Tells nobody.
    const RecentCall& append(const CallLogEntry& call, const ContactEntry* mobile_owner);

    /// Binds every call to one of the contact's phone numbers to it, whoever had the call before.
    void on_contact_added(const ContactEntry& contact);

    /// As for a new contact. Besides, each of its own calls keeps its label while that field still has the number, and
    /// is otherwise labelled after the first field that has it now, or unbound when only `former` had it.
    void on_contact_changed(const ContactEntry& contact, const ContactRecord& former);

    void on_contact_removed(const ContactEntry& contact);

private:
    /// The calls to any phone number of the records. A call is only ever bound to a contact that has its number.
    std::set<int> calls_to(std::initializer_list<const ContactRecord*> records) const;
    void bind_to_matching_fields(RecentCall& call, const ContactEntry& contact);
    void notify_changed(const RecentCall& call) const;

    const DocumentListeners& listeners_;
    std::vector<RecentCall> calls_;
    std::unordered_map<std::u16string, std::vector<int>> indexes_by_key_;
};

} // namespace kivrel::contacts
