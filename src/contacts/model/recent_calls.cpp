/*
 * Keeps recent calls bound to the contacts whose numbers they have. `append` files a call under
 * its number key, and when a contact comes, changes or goes, `calls_to` finds the calls concerned
 * from its phone fields without a walk over all calls. A call that loses its contact asks
 * `numbers_` for another owner, so that index must be brought up to date before the change or
 * removal is reported here, or the call could be bound to the old owner again.
 */
#include "contacts/model/recent_calls.h"

#include "contacts/model/phone_key.h"

namespace kivrel::contacts {
namespace {

// Two empty keys would be equal too, but calls get here through `indexes_by_key_`, which never
// holds the empty key.
bool is_line_of(const ContactField& field, const RecentCall& call) {
    return field.category() == FieldCategory::Phone && phone_key(field.value) == call.entry.number_key;
}

/// The field that is the call's line: the one that the call is labelled after while it still is, or else the first.
const ContactField* line_of(const ContactRecord& record, const RecentCall& call) {
    const ContactField* first = nullptr;
    for (const ContactField& field : record.fields) {
        if (!is_line_of(field, call)) continue;
        if (field.kind_name() == call.entry.label) return &field;
        if (first == nullptr) first = &field;
    }
    return first;
}

// The label is the name of the field's kind, by which `line_of` later recognises the same field.
void bind(RecentCall& call, const ContactEntry& contact, ContactFieldKind kind) {
    call.contact = &contact;
    call.entry.label = kind_name(kind);
}

// Clears the label as well, so that a call without a contact carries none, whatever it arrived
// with.
void unbind(RecentCall& call) {
    call.contact = nullptr;
    call.entry.label.clear();
}

} // namespace

const RecentCall& RecentCalls::append(const CallLogEntry& call) {
    // The size before the addition is the new call's place. Other methods use it as
    // `calls_[index]`, so calls must not be reordered or erased from the front.
    RecentCall& recent = calls_.emplace_back(RecentCall{static_cast<int>(calls_.size()), call});
    // A call without digits is not filed, so no contact claims it later.
    if (!call.number_key.empty()) indexes_by_key_[call.number_key].push_back(recent.index);
    bind_to_owner(recent);
    return recent;
}

void RecentCalls::on_contact_added(const ContactEntry& contact) {
    // The new contact also takes over calls that were bound to another one with the same number.
    for (const int index : calls_to({&contact.record})) bind_to_matching_fields(calls_[index], contact);
}

void RecentCalls::on_contact_changed(const ContactEntry& contact, const ContactRecord& former) {
    // The former numbers find the calls that may have to let go of the contact, the present ones
    // those that it may gain. A call found by both is handled once.
    for (const int index : calls_to({&former, &contact.record})) {
        RecentCall& call = calls_[index];
        // The call is another contact's or nobody's. If only a former number led here, no field
        // matches and it stays as it is.
        if (call.contact != &contact) {
            bind_to_matching_fields(call, contact);
            continue;
        }
        // The number may have moved to a field of another kind, whose label the call then shows.
        if (const ContactField* line = line_of(contact.record, call)) {
            bind(call, contact, line->kind);
        } else {
            // The contact no longer has this number, so the call goes to another owner or to
            // nobody.
            bind_to_owner(call);
        }
        // Told even when contact and label stay the same, because what the contact holds may have
        // changed.
        notify_changed(call);
    }
}

void RecentCalls::on_contact_removed(const ContactEntry& contact) {
    for (const int index : calls_to({&contact.record})) {
        RecentCall& call = calls_[index];
        if (call.contact != &contact) continue;
        bind_to_owner(call);
        notify_changed(call);
    }
}

std::set<int> RecentCalls::calls_to(std::initializer_list<const ContactRecord*> records) const {
    std::set<int> indexes;
    for (const ContactRecord* record : records) {
        for (const ContactField& field : record->fields) {
            if (field.category() != FieldCategory::Phone) continue;
            const auto found = indexes_by_key_.find(phone_key(field.value));
            if (found != indexes_by_key_.end()) indexes.insert(found->second.begin(), found->second.end());
        }
    }
    return indexes;
}

void RecentCalls::bind_to_matching_fields(RecentCall& call, const ContactEntry& contact) {
    for (const ContactField& field : contact.record.fields) {
        if (!is_line_of(field, call)) continue;
        bind(call, contact, field.kind);
        notify_changed(call);
    }
}

void RecentCalls::bind_to_owner(RecentCall& call) const {
    // The empty key has no owner, so a call without digits ends up unbound.
    if (const std::optional<NumberOwner> owner = numbers_.find_owner(call.entry.number_key)) {
        bind(call, *owner->contact, owner->kind);
    } else {
        unbind(call);
    }
}

void RecentCalls::notify_changed(const RecentCall& call) const {
    listeners_.notify_listeners({DocumentChange::RecentChange, call.index});
}

} // namespace kivrel::contacts
