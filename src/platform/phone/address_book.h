#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/phone/contact_item.h"

namespace kivrel::platform {

/// What happened to a contact. The values are the numbers of the window messages that carry the news: "local" is a
/// change made through this address book, "remote" one made by another program.
enum class ItemNotice : std::uint32_t {
    CreatedLocal = 0x8100,
    DeletedLocal = 0x8101,
    ChangedLocal = 0x8102,
    CreatedRemote = 0x8105,
    DeletedRemote = 0x8106,
    ChangedRemote = 0x8107,
};

/// Why a change to a contact was not made, as its user would be told.
enum class WriteFailure : std::uint8_t {
    Gone,         ///< its card is gone, or cannot be read
    Rewritten,    ///< another program is rewriting its card, and was still at it after a while
    Unfit,        ///< its card is written so oddly that it would not read back as changed
    NoRoom,       ///< the disk, or the share of it that this user may fill, is full
    ReadOnly,     ///< the card or its folder may not be written
    NoFolder,     ///< the folder of cards is missing, or is no folder
    Trash,        ///< the card cannot go to the trash, so it stays
    UnfitPicture, ///< a picture file that is empty, or too large for a card
    Other,
};

/// What a change came to: what it made, or why it was not made.
template <typename Made = std::monostate>
class [[nodiscard]] WriteResult {
public:
    WriteResult(Made made = {}) : outcome_(std::move(made)) {}
    WriteResult(WriteFailure failure) : outcome_(failure) {}

    explicit operator bool() const { return outcome_.index() == 0; }
    /// Only of a change that was made.
    const Made& operator*() const { return std::get<Made>(outcome_); }
    const Made* operator->() const { return &**this; }
    Made value_or(Made fallback) const { return *this ? **this : fallback; }
    std::optional<WriteFailure> failure() const {
        return *this ? std::nullopt : std::optional(std::get<WriteFailure>(outcome_));
    }

private:
    std::variant<Made, WriteFailure> outcome_;
};

/// Called on the watcher's thread or inside an operation of the book, one call at a time and in the order of the
/// changes. It must hand the notice on (post it) and not call the book.
using NoticeHandler = std::function<void(ItemNotice, ItemId)>;

/// The user's contacts: a folder with one vCard per file, shared with other programs.
///
/// Every operation works on the file as it is on disk at that moment, and may be called from any thread. A write
/// replaces the file atomically; one that fails leaves the card as it was, says why on standard error, and tells why
/// in its result.
class AddressBook {
public:
    static constexpr std::size_t kMaxPictureBytes = std::size_t{20} << 20;
    /// How long a card may be away between a program deleting it and writing it again, or cut short while a program
    /// writes it in place: one that is whole again within this time was changed, and one that is not was deleted.
    /// It passes on the platform clock, as the pauses of an operation that waits for a rewrite do.
    static constexpr std::chrono::milliseconds kRewriteGrace{300};

    /// The book that the settings name. Nothing is read before it is needed.
    AddressBook();
    /// `id_file` is where the book remembers which contact has which id.
    AddressBook(const std::filesystem::path& folder, std::filesystem::path id_file);
    /// Stops watching; the handler is not called afterwards.
    ~AddressBook();

    AddressBook(const AddressBook&) = delete;
    AddressBook& operator=(const AddressBook&) = delete;

    /// Reports each change once. What other programs did before the first `load` is in its result instead.
    /// False when the system cannot watch the folder; changes made through the book are reported even then.
    bool watch(NoticeHandler handler);

    /// Every readable contact, in the order of the file names. A missing folder is an empty book.
    std::vector<ContactItem> load();

    /// Nothing when there is no such contact or its card cannot be read. A card that another program is rewriting
    /// at that moment is waited for, briefly.
    std::optional<ContactItem> read(ItemId id);

    /// Creates a contact, and the folder if need be. Empty texts are left out.
    WriteResult<ItemId> add(std::span<const PropertyValue> values);

    /// Removes the contact when its card holds just what `add` writes for no values at all: nobody has given it
    /// anything since, not even what the program does not show, such as a note or a birthday. Such a card holds
    /// nothing of anybody's, so where the trash cannot take it, it is deleted outright. True when it was removed.
    WriteResult<bool> remove_if_blank(ItemId id);

    /// Sets the given properties; an empty text deletes one. All else keeps its bytes, and every other value stays
    /// under its property. When nothing differs, nothing is written or reported, and the change counts as made.
    /// A card that another program is rewriting at that moment is waited for, briefly.
    WriteResult<> update(ItemId id, std::span<const PropertyValue> values);

    /// Moves the card to the desktop's trash. When the trash cannot be made or reached, or refuses it, the card stays.
    /// A card that another program is rewriting at that moment is waited for, briefly.
    WriteResult<> remove(ItemId id);

    /// The bytes of the contact's picture file; nothing when the card holds none. Waits as `read` does.
    std::optional<std::string> picture(ItemId id);

    /// Stores the bytes of a picture file as they are. Fails for none, or more than `kMaxPictureBytes`.
    WriteResult<> set_picture(ItemId id, std::string_view bytes);

    WriteResult<> remove_picture(ItemId id);

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace kivrel::platform
