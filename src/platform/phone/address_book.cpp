/*
 * Joins a folder of cards, a catalog of its contacts and a file of ids behind the public class.
 * Operations on a single card lock the book, fill the catalog if need be and go through the card
 * writer; the text they return is parsed after the lock is released. A second thread, started by
 * `watch`, brings changes in the folder into the same catalog and saves the ids when things are
 * quiet.
 */
#include "platform/phone/address_book.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <thread>

#include "platform/phone/book/card_writer.h"
#include "platform/phone/book/catalog.h"
#include "platform/phone/book/folder_watcher.h"
#include "platform/phone/vcard/editing.h"
#include "platform/phone/vcard/layout.h"
#include "platform/phone/vcard/photo.h"
#include "platform/system/clock.h"
#include "platform/system/files.h"
#include "platform/system/settings.h"

namespace kivrel::platform {
namespace {

/// Saving the ids waits for the disk, which a sync keeps busy, so it is left until the cards stop coming.
constexpr std::chrono::milliseconds kPauseBeforeSaving{250};

} // namespace

class AddressBook::Impl {
public:
    Impl(std::filesystem::path folder, std::filesystem::path id_file)
        : folder_(std::move(folder)),
          id_file_(std::move(id_file)),
          catalog_(folder_, ids_, handler_),
          writer_(folder_, catalog_) {}

    // The thread uses the other members, so it is joined before they go. Saving comes afterwards
    // so that ids it assigned last are kept too.
    ~Impl() {
        stop_watching();
        save_ids();
    }

    // The old thread holds a reference to the old watcher, so it must have ended before `emplace`
    // destroys that one. The new watcher exists before the comparison, so a change made in between
    // is not lost. The handler stays set even when false is returned.
    bool watch(NoticeHandler handler) {
        stop_watching();
        FolderWatcher& watcher = watcher_.emplace(folder_);
        const std::scoped_lock lock(mutex_);
        handler_ = std::move(handler);
        if (catalog_.is_filled()) catalog_.compare_all();
        if (!watcher.is_working()) return false;
        watching_ = std::thread([this, &watcher] { follow(watcher); });
        return true;
    }

    std::vector<ContactItem> load() {
        std::unique_lock lock(mutex_);
        std::vector<ContactItem> items = read_all();
        // `save_ids` locks `mutex_` itself, and that mutex is not recursive, so holding it here
        // would deadlock.
        lock.unlock();
        save_ids();
        return items;
    }

    // Returns a copy of the text, so callers can parse it without holding the lock. The reason for
    // a failure is dropped.
    std::optional<std::string> text_of(ItemId id) {
        const auto lock = open();
        WriteResult<StoredCard> card = writer_.read(id);
        return card ? std::optional((*card).text) : std::nullopt;
    }

    WriteResult<ItemId> create(const CardWriter::Edit& edit) {
        const auto lock = open();
        return writer_.create(edit);
    }

    WriteResult<bool> remove_if_blank(ItemId id) {
        const auto lock = open();
        return writer_.remove_if_blank(id);
    }

    WriteResult<> change(ItemId id, const CardWriter::Edit& edit) {
        const auto lock = open();
        return writer_.change(id, edit);
    }

    WriteResult<> remove(ItemId id) {
        const auto lock = open();
        return writer_.remove(id);
    }

private:
    /// Locks the book, which knows its contacts from then on.
    std::unique_lock<std::mutex> open() {
        std::unique_lock lock(mutex_);
        if (!catalog_.is_filled()) read_all();
        return lock;
    }

    std::vector<ContactItem> read_all() {
        // The id file counts only until the catalog is filled. After that the ids in memory may be
        // newer, and reading the file again would undo them.
        if (!catalog_.is_filled()) ids_ = ItemIds(read_id_file(id_file_));
        return catalog_.compare_all();
    }

    void follow(FolderWatcher& watcher) {
        // A deadline of now makes the first wait short, so anything already due is handled at
        // once.
        std::optional<Catalog::TimePoint> deadline = uptime();
        while (const std::optional<FolderChanges> changes = watcher.wait(deadline)) {
            deadline = take_in(*changes);
            if (changes->empty()) {
                save_ids();
            } else {
                // If changes arrive at 1000 ms and a missing card expires at 1300 ms, the next
                // wait ends at 1250 ms. When nothing came by then, the ids are saved and the
                // expiry sets the deadline; a further change starts the pause anew.
                const Catalog::TimePoint pause = uptime() + kPauseBeforeSaving;
                deadline = std::min(deadline.value_or(pause), pause);
            }
        }
    }

    std::optional<Catalog::TimePoint> take_in(const FolderChanges& changes) {
        const std::scoped_lock lock(mutex_);
        // Before the first fill there is nothing to compare with, and the fill itself will find
        // these changes.
        if (!catalog_.is_filled()) return std::nullopt;
        if (changes.everything) {
            catalog_.compare_all();
        } else {
            catalog_.compare({changes.names.begin(), changes.names.end()});
        }
        return catalog_.expire_missing();
    }

    // Must be called without `mutex_`, since the thread may need it to finish its last round
    // before it can be joined.
    void stop_watching() {
        if (watcher_) watcher_->stop();
        if (watching_.joinable()) watching_.join();
    }

    /// The book is not locked while the disk is busy with this.
    void save_ids() {
        // Held from taking the bytes until they are on disk; otherwise a slower thread could
        // overwrite newer ids with older ones. It is locked before `mutex_`, and any new code
        // needs to keep that order.
        const std::scoped_lock saving(id_file_mutex_);
        std::unique_lock lock(mutex_);
        // Nothing comes back when there is nothing unsaved, and the file is then left alone.
        const std::optional<std::string> bytes = ids_.take_unsaved();
        lock.unlock();
        if (bytes) replace_file(id_file_, *bytes);
    }

    const std::filesystem::path folder_;
    const std::filesystem::path id_file_;
    std::mutex id_file_mutex_;
    /// Guards the handler, the ids and the catalog.
    std::mutex mutex_;
    NoticeHandler handler_;
    ItemIds ids_;
    // Declared after the folder, ids and handler that it is constructed with, as members are
    // initialized in the order of declaration.
    Catalog catalog_;
    CardWriter writer_;
    std::optional<FolderWatcher> watcher_;
    std::thread watching_;
};

AddressBook::AddressBook() : AddressBook(settings().contacts, settings().home / "contact-ids.dat") {}

// The absolute path keeps the book in place if the working directory changes later.
AddressBook::AddressBook(const std::filesystem::path& folder, std::filesystem::path id_file)
    : impl_(std::make_unique<Impl>(std::filesystem::absolute(folder), std::move(id_file))) {}

// Defined here because `Impl` must be a complete type where the pointer deletes it.
AddressBook::~AddressBook() = default;

bool AddressBook::watch(NoticeHandler handler) {
    return impl_->watch(std::move(handler));
}

std::vector<ContactItem> AddressBook::load() {
    return impl_->load();
}

std::optional<ContactItem> AddressBook::read(ItemId id) {
    const std::optional<std::string> text = impl_->text_of(id);
    if (!text) return std::nullopt;
    const vcard::Card card(*text);
    return ContactItem{id, vcard::Layout(card).values()};
}

WriteResult<ItemId> AddressBook::add(std::span<const PropertyValue> values) {
    return impl_->create([&](const vcard::Card& card) { return with_values(card, values); });
}

WriteResult<bool> AddressBook::remove_if_blank(ItemId id) {
    return impl_->remove_if_blank(id);
}

WriteResult<> AddressBook::update(ItemId id, std::span<const PropertyValue> values) {
    return impl_->change(id, [&](const vcard::Card& card) { return with_values(card, values); });
}

WriteResult<> AddressBook::remove(ItemId id) {
    return impl_->remove(id);
}

std::optional<std::string> AddressBook::picture(ItemId id) {
    const std::optional<std::string> text = impl_->text_of(id);
    return text ? photo_of(vcard::Card(*text)) : std::nullopt;
}

WriteResult<> AddressBook::set_picture(ItemId id, std::string_view bytes) {
    // Checked before the book is locked. Exactly 20 MiB, or 20,971,520 bytes, is still accepted.
    if (bytes.empty() || bytes.size() > kMaxPictureBytes) return WriteFailure::UnfitPicture;
    return impl_->change(id, [&](const vcard::Card& card) { return with_photo(card, bytes); });
}

WriteResult<> AddressBook::remove_picture(ItemId id) {
    return impl_->change(id, vcard::without_photo);
}

} // namespace kivrel::platform
