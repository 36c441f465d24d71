/*
 * Turns the address book's items into records and records back into property writes, and carries
 * the book's notices to the listener. A notice takes two steps: the watch callback posts it to the
 * attached window, and on_window_message, given that message, calls the handler for its kind. No
 * notice arrives before attach_window has been called. A created item that cannot be read yet
 * waits in a set until a change notice for it leads to another try.
 */
#include "contacts/model/contact_manager.h"

#include <utility>

#include "contacts/model/contact_properties.h"
#include "contacts/model/photo.h"
#include "platform/phone/property_labels.h"
#include "platform/ui/contact_dialog.h"
#include "platform/ui/picture_chooser.h"
#include "utility/log.h"
#include "utility/stopwatch.h"

namespace kivrel::contacts {
namespace {

using platform::ItemNotice;

constexpr int kProgressInterval = 25;

/// One row for each of `kContactProperties`.
std::vector<platform::ContactRow> dialog_rows(const platform::ContactItem& item) {
    std::vector<platform::ContactRow> rows;
    rows.reserve(platform::kPropertyLabels.size());
    // Each label gets an empty row first, so a property that the item lacks still has its row, at
    // the property's own index.
    for (const std::u16string_view label : platform::kPropertyLabels) rows.push_back({label, {}});
    for (const auto& [id, text] : item.properties) rows[platform::property_index(id)].text = text;
    return rows;
}

} // namespace

ContactManager::ContactManager(ContactManagerListener& listener) : listener_(listener) {
    platform::provide_picture_chooser();
}

std::vector<ContactRecord> ContactManager::load_contacts() {
    std::vector<platform::ContactItem> items = book_.load();
    const int count = static_cast<int>(items.size());
    std::vector<ContactRecord> records;
    records.reserve(count);
    for (int index = 0; index < count; ++index) {
        records.push_back(to_record(std::move(items[index])));
        // Reports at 0, 25, 50 and so on; for 60 contacts the last report is 50, not the full
        // count.
        if (index % kProgressInterval == 0) listener_.on_load_progress(index, count);
    }
    return records;
}

std::optional<ContactRecord> ContactManager::read_contact(int oid) {
    std::optional<platform::ContactItem> item = book_.read(oid);
    if (!item) return std::nullopt;
    return to_record(std::move(*item));
}

ChangeResult ContactManager::add_contact(ContactRecord& record) {
    const platform::WriteResult<platform::ItemId> id = book_.add(all_properties(record));
    if (!id) return *id.failure();
    // Set only on success; after a failure the record keeps the oid it came with.
    record.oid = *id;
    return {};
}

ChangeResult ContactManager::update_contact(const ContactRecord& record) {
    return book_.update(record.oid, all_properties(record));
}

ChangeResult ContactManager::update_names(const ContactRecord& record) {
    return book_.update(record.oid, name_properties(record));
}

ChangeResult ContactManager::update_field(int oid, const ContactField& field) {
    PropertyValues values;
    append_property(values, field);
    return book_.update(oid, values);
}

ChangeResult ContactManager::delete_contact(int oid) {
    return book_.remove(oid);
}

ChangeResult ContactManager::show_contact(int oid, ContactDialog dialog) {
    const std::optional<platform::ContactItem> item = book_.read(oid);
    if (!item) return {}; // no dialog, and so nothing to change, for a contact that is gone
    if (dialog == ContactDialog::View) {
        platform::view_contact_dialog(dialog_rows(*item));
        return {};
    }
    PropertyValues edits;
    for (platform::EditedRow& row : platform::edit_contact_dialog(dialog_rows(*item))) {
        // A row's index leads back to its property because dialog_rows lays the rows out in the
        // order of `kContactProperties`. Only the rows that the dialog returns are written.
        edits.push_back({platform::kContactProperties[row.index], std::move(row.text)});
    }
    return edits.empty() ? ChangeResult() : book_.update(oid, edits);
}

ChangeResult ContactManager::set_picture(int oid) {
    // Checked before the chooser opens, so that nobody picks a picture for a contact that is gone.
    if (!book_.read(oid)) return platform::WriteFailure::Gone;
    const std::u16string path = choose_picture();
    if (path.empty()) return {};
    const std::optional<std::string> bytes = read_photo_file(path);
    return bytes ? book_.set_picture(oid, *bytes) : platform::WriteFailure::UnfitPicture;
}

ChangeResult ContactManager::remove_picture(int oid) {
    return book_.remove_picture(oid);
}

Picture ContactManager::load_picture(int oid, Point box) {
    const std::optional<std::string> bytes = book_.picture(oid);
    return bytes ? decode_photo(*bytes, box) : Picture();
}

void ContactManager::attach_window(platform::MessagePort& window) {
    // The callback keeps a reference to the window, which must therefore outlive the watch. Notice
    // and id travel as plain numbers, and on_window_message casts them back.
    book_.watch([&window](ItemNotice notice, platform::ItemId id) {
        window.post({static_cast<std::uint32_t>(notice), static_cast<std::uint32_t>(id)});
    });
}

void ContactManager::on_window_message(const platform::Message& message) {
    const int oid = static_cast<int>(message.parameter);
    // Calls the handler with the oid and any further arguments, and logs the time taken, the
    // listener's work included.
    const auto handle = [&](std::string_view name, auto handler, auto... arguments) {
        Stopwatch stopwatch;
        (this->*handler)(oid, arguments...);
        get_log() << name << " = " << stopwatch.lap() << "\n";
    };
    constexpr std::string_view kDeleted = "PIM_ITEM_DELETED_LOCAL";
    switch (static_cast<ItemNotice>(message.number)) {
    case ItemNotice::CreatedLocal:
    case ItemNotice::CreatedRemote: return handle("PIM_ITEM_CREATED_LOCAL", &ContactManager::on_item_created);
    // Local or remote matters for deletions only, where it decides the Removal. A number that
    // matches no case is ignored.
    case ItemNotice::DeletedLocal: return handle(kDeleted, &ContactManager::on_item_deleted, Removal::Deleted);
    case ItemNotice::DeletedRemote: return handle(kDeleted, &ContactManager::on_item_deleted, Removal::Vanished);
    case ItemNotice::ChangedLocal:
    case ItemNotice::ChangedRemote: return handle("PIM_ITEM_CHANGED_LOCAL", &ContactManager::on_item_changed);
    }
}

void ContactManager::on_item_created(int oid) {
    std::optional<ContactRecord> record = read_contact(oid);
    if (!record) {
        // Remembered, so that the next change notice for the item tries to read it again.
        unannounced_.insert(oid);
        return;
    }
    unannounced_.erase(oid);
    listener_.on_contact_added(std::move(*record));
}

void ContactManager::on_item_changed(int oid) {
    if (unannounced_.contains(oid)) {
        // The listener has not heard of this contact, so the change reaches it as an addition,
        // provided that the item can be read now.
        on_item_created(oid);
    } else {
        listener_.on_contact_changed(oid);
    }
}

void ContactManager::on_item_deleted(int oid, Removal removal) {
    // The listener is told even of an item that was never announced to it, so it must cope with an
    // unknown oid.
    unannounced_.erase(oid);
    listener_.on_contact_removed(oid, removal);
}

} // namespace kivrel::contacts
