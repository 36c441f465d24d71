#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/phone/book/id_file.h"

namespace kivrel::platform {

/// Says which contact a card is. Every id that was ever given out is remembered with its owner, so a contact that comes
/// back gets its id again and nobody else ever does.
///
/// A new id is derived from the card rather than counted up: should the records be lost, nearly every contact gets
/// the id that it had, and none gets another's.
class ItemIds {
public:
    ItemIds() = default;
    explicit ItemIds(const std::vector<IdRecord>& records);

    /// The id of each card, which is held from now on. Cards that turn up together should be claimed together.
    std::vector<ItemId> claim(std::span<const Identity> cards);

    /// The contact's card has gone or changed; a card that is recognised as that contact may claim the id.
    void release(ItemId id);

    /// For a held id whose card is known to be the same contact, whatever it says now.
    void update(ItemId id, const Identity& identity);

    /// The bytes for the id file, if anything changed since they were last taken.
    std::optional<std::string> take_unsaved();

private:
    using Presence = IdRecord::Presence;

    struct Entry : IdRecord {
        bool is_held;
    };

    struct Rule;
    struct Claims;

    void recognise(Claims& claims, const Rule& rule);
    void create_ids(Claims& claims);
    void note_presence();
    void add(std::vector<Entry> created);
    void set_identity(Entry& entry, const Identity& identity);
    Entry* find(ItemId id);

    /// By id.
    std::vector<Entry> entries_;
    bool is_saved_ = true;
};

} // namespace kivrel::platform
