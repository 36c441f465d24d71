#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/phone/book/catalog.h"
#include "platform/phone/vcard/card.h"

namespace kivrel::platform {

/// Creates, changes and deletes the files of a folder of cards, and tells its catalog. Every failure is reported, and
/// its cause given as the user would be told it.
class CardWriter {
public:
    /// A card's new text, or nothing when it cannot be changed so.
    using Edit = std::function<std::optional<std::string>(const vcard::Card&)>;

    CardWriter(std::filesystem::path folder, Catalog& catalog) : folder_(std::move(folder)), catalog_(catalog) {}

    /// The edit is made to a blank card.
    WriteResult<ItemId> create(const Edit& edit);

    /// The contact's card as it is on disk now. One that another program is rewriting at that moment is waited for.
    WriteResult<StoredCard> read(ItemId id);

    /// Removes the contact when its card is still what `create` makes of an edit that changes nothing, and tells
    /// whether it did. Such a card holds nothing of anybody's, so it goes even where the trash cannot take it.
    WriteResult<bool> remove_if_blank(ItemId id);

    /// When another program writes the card while ours is on its way to the disk, or is still writing it when it is
    /// read, the edit is made again, to theirs.
    WriteResult<> change(ItemId id, const Edit& edit);

    WriteResult<> remove(ItemId id);

private:
    /// Repeats an attempt while it fails for another program's write, and reports when that never ends.
    WriteResult<> patiently(const std::function<WriteResult<>()>& attempt);

    WriteResult<> try_change(ItemId id, const Edit& edit);
    WriteResult<> try_remove(ItemId id);

    /// The contact's card as it is on disk now, or why it cannot be had.
    WriteResult<StoredCard> fetch(ItemId id);

    /// A change that could not have its card; reported when the card is gone.
    WriteFailure unchanged(WriteFailure why) const;

    /// The edited card with the time of the change; nothing for one that would be skipped when it is read again.
    std::optional<StoredCard> finished(const std::string& name, const std::optional<std::string>& edited) const;

    std::filesystem::path folder_;
    Catalog& catalog_;
};

} // namespace kivrel::platform
