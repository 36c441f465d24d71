/*
 * Carries out edits on the folder's files and then tells the catalog, in that order, so that the
 * catalog does not record a write that failed. A change fetches the card, applies the edit, checks
 * and stamps the result, and replaces the file only if it still holds the text that was edited. If
 * it does not, the attempt ends as `Rewritten` and is repeated from the fetch, so the edit is
 * applied to the newer text.
 */
#include "platform/phone/book/card_writer.h"

#include <QUuid>

#include "platform/phone/book/patience.h"
#include "platform/phone/book/trash.h"
#include "platform/phone/book/write_failure.h"
#include "platform/phone/vcard/editing.h"
#include "platform/system/clock.h"
#include "platform/system/failure.h"
#include "platform/system/files.h"

namespace kivrel::platform {
namespace {

/// A new card's file is named after its UID.
constexpr std::string_view kNewCardEnding = ".vcf";

/// Still what `create` makes of an edit that changes nothing.
bool is_blank(const StoredCard& card) {
    // The UID is taken back from the file name, so "abc.vcf" is compared with a blank card for
    // "abc". A card under another kind of name does not count as blank.
    if (!card.name.ends_with(kNewCardEnding)) return false;
    const std::string_view uid = std::string_view(card.name).substr(0, card.name.size() - kNewCardEnding.size());
    return vcard::is_blank_card(vcard::Card(card.text), uid);
}

} // namespace

WriteResult<ItemId> CardWriter::create(const Edit& edit) {
    const std::string uid = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
    const std::string name = uid + std::string(kNewCardEnding);
    // The result is not compared with the blank card, so an edit that changes nothing still
    // creates a file.
    const std::optional<StoredCard> card = finished(name, edit(vcard::Card(vcard::blank_card(uid))));
    if (!card) return WriteFailure::Unfit;
    std::error_code ignored; // The save fails then, and says why.
    std::filesystem::create_directories(folder_, ignored);
    if (const std::error_code error = try_replace_file(folder_ / name, card->text)) return failure_of(error);
    return catalog_.note_created(*card);
}

WriteResult<StoredCard> CardWriter::read(ItemId id) {
    return retry_while_rewritten([&] { return fetch(id); });
}

// One step, under the book's lock, so that nothing that a sync gives the card meanwhile is taken with it.
WriteResult<bool> CardWriter::remove_if_blank(ItemId id) {
    const std::optional<StoredCard> card = catalog_.fetch(id);
    // False also covers a card that is gone or cut short at the moment; there is no retry here.
    if (!card || !is_blank(*card)) return false;
    const std::filesystem::path file = folder_ / card->name;
    if (!discard_file(file)) {
        std::error_code error;
        // A file that has vanished by now gives no error, so the contact still counts as removed.
        std::filesystem::remove(file, error);
        if (error) {
            report_failure("cannot remove", file, error);
            return failure_of(error);
        }
    }
    catalog_.note_deleted(id);
    return true;
}

WriteResult<> CardWriter::change(ItemId id, const Edit& edit) {
    return patiently([&] { return try_change(id, edit); });
}

WriteResult<> CardWriter::remove(ItemId id) {
    return patiently([&] { return try_remove(id); });
}

WriteResult<> CardWriter::patiently(const std::function<WriteResult<>()>& attempt) {
    const WriteResult<> result = retry_while_rewritten(attempt);
    // Reported only here, after the retries, so that a collision which a later attempt gets over
    // stays silent.
    if (result.failure() == WriteFailure::Rewritten) {
        report_failure("cannot save a card in", folder_, "another program keeps changing it");
    }
    return result;
}

WriteResult<> CardWriter::try_change(ItemId id, const Edit& edit) {
    const WriteResult<StoredCard> old = fetch(id);
    if (!old) return unchanged(*old.failure());
    const std::optional<std::string> edited = edit(vcard::Card(old->text));
    // An edit that changes nothing stops before `finished`, which would stamp a new revision time,
    // and so causes neither a write nor a notice.
    if (edited == old->text) return {};

    const std::optional<StoredCard> card = finished(old->name, edited);
    if (!card) return WriteFailure::Unfit;
    // Compares the full text on disk with the text that was edited. A file that cannot be read
    // counts as changed.
    const auto is_current = [&] {
        std::string text;
        return !CardFolder(folder_).read(old->name, text) && text == old->text;
    };
    const std::error_code error = try_replace_file(folder_ / card->name, card->text, is_current);
    // A cancelled replacement means that `is_current` said no, so it becomes `Rewritten`, the one
    // failure that `patiently` repeats. Other errors go to the caller as they are.
    if (error) return error == std::errc::operation_canceled ? WriteFailure::Rewritten : failure_of(error);
    catalog_.note_changed(id, *card);
    return {};
}

WriteResult<> CardWriter::try_remove(ItemId id) {
    const WriteResult<StoredCard> card = fetch(id);
    if (!card) return unchanged(*card.failure());
    // When this fails, the file and its listing both stay, unlike in `remove_if_blank`, which then
    // deletes the file outright.
    if (const WriteResult<> discarded = discard_file(folder_ / card->name); !discarded) return discarded;
    catalog_.note_deleted(id);
    return {};
}

WriteResult<StoredCard> CardWriter::fetch(ItemId id) {
    if (std::optional<StoredCard> card = catalog_.fetch(id)) return std::move(*card);
    // Asked after the catalog's fetch, because that fetch is what finds a card cut short and marks
    // it so.
    return catalog_.is_being_written(id) ? WriteFailure::Rewritten : WriteFailure::Gone;
}

WriteFailure CardWriter::unchanged(WriteFailure why) const {
    if (why == WriteFailure::Gone) report_failure("cannot change a card in", folder_, "it is gone or cannot be read");
    return why;
}

std::optional<StoredCard> CardWriter::finished(const std::string& name,
                                               const std::optional<std::string>& edited) const {
    const vcard::Card card(edited ? std::string_view(*edited) : "");
    if (card.defect() == vcard::Defect::None) {
        std::string text = with_revision(card, utc_now());
        // The size is measured with the revision included, as that is the text that goes to the
        // disk.
        if (text.size() <= kMaxCardBytes) return StoredCard{name, std::move(text)};
    }
    report_failure("cannot save", folder_ / name, "the card could not be read back after this change");
    return std::nullopt;
}

} // namespace kivrel::platform
