#pragma once

#include <initializer_list>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "contacts/model/call_log_entry.h"
#include "contacts/model/contact_entry.h"
#include "contacts/model/document_listeners.h"
#include "contacts/model/number_index.h"

namespace kivrel::contacts {

struct RecentCall {
    int index = 0; ///< The call's position among the recents, which never changes.
    CallLogEntry entry;
    const ContactEntry* contact = nullptr; ///< Whom the call is bound to, if anybody.
};

/// The calls of this run, oldest first, each bound to the contact that has its number.
///
/// A call that nobody holds on to goes to the owner that `numbers` finds for it; that index must already show each
/// change of the contacts that these calls are told of.
class RecentCalls {
public:
    RecentCalls(const DocumentListeners& listeners, const NumberIndex& numbers)
        : listeners_(listeners), numbers_(numbers) {}

    const std::vector<RecentCall>& calls() const { return calls_; }

    /// Appends a call, bound to the owner of its number if it has one. Tells nobody.
    const RecentCall& append(const CallLogEntry& call);

    /// Binds every call to one of the contact's phone numbers to it, whoever had the call before.
    void on_contact_added(const ContactEntry& contact);

    /// As for a new contact. Besides, each of its own calls keeps its label while that field still has the number, and
    /// is otherwise labelled after the first field that has it now. A call whose number only `former` had goes to
    /// the number's owner, as a new call would, or to nobody.
    void on_contact_changed(const ContactEntry& contact, const ContactRecord& former);

    /// Its calls go to their numbers' owners, as new calls would, or to nobody.
    void on_contact_removed(const ContactEntry& contact);

private:
    /// The calls to any phone number of the records. A call is only ever bound to a contact that has its number.
    std::set<int> calls_to(std::initializer_list<const ContactRecord*> records) const;
    void bind_to_matching_fields(RecentCall& call, const ContactEntry& contact);
    void bind_to_owner(RecentCall& call) const;
    void notify_changed(const RecentCall& call) const;

    const DocumentListeners& listeners_;
    const NumberIndex& numbers_;
    std::vector<RecentCall> calls_;
    std::unordered_map<std::u16string, std::vector<int>> indexes_by_key_;
};

} // namespace kivrel::contacts
