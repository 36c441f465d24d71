#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/phone/book/catalog.h"
#include "platform/phone/vcard/card.h"

namespace kivrel::platform {

/// Creates, changes and deletes the files of a folder of cards, and tells its catalog. Every failure is reported.
class CardWriter {
public:
    /// A card's new text, or nothing when it cannot be changed so.
    using Edit = std::function<std::optional<std::string>(const vcard::Card&)>;

    CardWriter(std::filesystem::path folder, Catalog& catalog) : folder_(std::move(folder)), catalog_(catalog) {}

    /// The edit is made to a blank card.
    std::optional<ItemId> create(const Edit& edit);

    /// Whether the contact's card is still what `create` makes of an edit that changes nothing.
    bool is_blank(ItemId id);

    /// When another program writes the card while ours is on its way to the disk, the edit is made again, to theirs.
    bool change(ItemId id, const Edit& edit);

    bool remove(ItemId id);

private:
    enum class Outcome { Done, Failed, Overtaken };

    std::optional<StoredCard> fetch_to_change(ItemId id);
    Outcome try_change(ItemId id, const Edit& edit);

    /// The edited card with the time of the change; nothing for one that would be skipped when it is read again.
    std::optional<StoredCard> finished(const std::string& name, const std::optional<std::string>& edited) const;

    std::filesystem::path folder_;
    Catalog& catalog_;
};

} // namespace kivrel::platform
