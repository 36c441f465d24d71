#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/phone/address_book.h"
#include "platform/phone/book/card_reading.h"
#include "platform/phone/book/item_ids.h"
#include "platform/system/clock.h"

namespace kivrel::platform {

struct StoredCard {
    /// Of its file.
    std::string name;
    std::string text;
};

/// Which contacts the folder holds and in which files. Notices come from comparing that with the files, never straight
/// from what the system says happened, so each change is told once however it was made. One thread at a time.
class Catalog {
public:
    /// An uptime of the platform clock, which tests step.
    using TimePoint = Milliseconds;

    /// `ids` and `handler` must outlive the catalog. The handler may be empty.
    Catalog(std::filesystem::path folder, ItemIds& ids, const NoticeHandler& handler);

    bool is_filled() const { return is_filled_; }

    /// Reads the whole folder and gives its contacts. The first time, nothing is news.
    std::vector<ContactItem> compare_all();

    /// Reads those files, which may be new, changed or gone. No name may be given twice.
    void compare(std::vector<std::string> names);

    /// Reports as deleted the contacts whose cards have stayed away, or cut short, too long to be in the midst of a
    /// rewrite or a rename, and says when the next will have.
    std::optional<TimePoint> expire_missing();

    /// The contact's card as it is on disk now, wherever it has moved. It is one complete card.
    std::optional<StoredCard> fetch(ItemId id);

    /// Whether the contact's card was cut short when it was last read, as while another program writes it in place,
    /// and it is still listed with what it held before.
    bool is_being_written(ItemId id) const { return cut_short_.contains(id); }

    /// What the book itself has done to the folder.
    ItemId note_created(const StoredCard& card);
    void note_changed(ItemId id, const StoredCard& card);
    void note_deleted(ItemId id);

private:
    struct Listing {
        /// A key of `files_`; null while the card is missing.
        const std::string* name = nullptr;
        std::size_t content = 0;
    };

    std::vector<ContactItem> compare(const CardFolder& folder, std::vector<std::string> names);
    std::optional<ItemId> keep_or_release(const std::string& name, const CardReading& reading);
    void release(ItemId id);
    void list(ItemId id, std::string name, std::size_t content, ItemNotice if_new);
    void report_skipped(const std::string& name, const CardReading& reading);
    void notify(ItemNotice notice, ItemId id) const;

    std::filesystem::path folder_;
    ItemIds& ids_;
    const NoticeHandler& handler_;
    bool is_filled_ = false;
    std::unordered_map<std::string, ItemId> files_;
    std::unordered_map<ItemId, Listing> listings_;
    /// Listed contacts without a card, and until when it may come back.
    std::unordered_map<ItemId, TimePoint> missing_;
    /// Listed contacts whose card was cut short, and until when it may be whole again.
    std::unordered_map<ItemId, TimePoint> cut_short_;
    /// What was last said about each skipped file.
    std::unordered_map<std::string, std::string> problems_;
};

} // namespace kivrel::platform
