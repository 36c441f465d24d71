#include "contacts/screens/editing/contact_follower.h"

#include "contacts/model/document.h"
#include "utility/log.h"
#include "utility/stopwatch.h"

namespace kivrel::contacts {

void ContactFollower::on_document_refresh(const DocumentHint& hint) {
    // Reading the log's switch anew for each screen and hint would be most of the cost of a large sync.
    if (is_log_enabled()) get_log() << log_name_ << "::on_document_refresh()\n";
    if (hint.oid != followed_contact()) return;
    if (hint.change == DocumentChange::ContactChange) follow_change(hint.oid);
    if (hint.change == DocumentChange::ContactRemove) on_contact_remove();
}

void ContactFollower::follow_change(int oid) {
    get_log() << log_name_ << "::on_document_refresh() - 1\n";
    const Stopwatch stopwatch;
    const ContactEntry* entry = Document::get_instance()->find_entry(oid);
    if (!entry) return;
    on_contact_change(*entry);
    get_log() << log_name_ << "::on_document_refresh() - 2 = " << stopwatch.elapsed() << "\n";
}

} // namespace kivrel::contacts
