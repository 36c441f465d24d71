#include "platform/phone/book/card_writer.h"

#include <QUuid>

#include "platform/phone/book/trash.h"
#include "platform/phone/vcard/editing.h"
#include "platform/system/clock.h"
#include "platform/system/failure.h"
#include "platform/system/files.h"

namespace kivrel::platform {
namespace {

/// A new card's file is named after its UID.
constexpr std::string_view kNewCardEnding = ".vcf";

WriteFailure failure_of(std::error_code error) {
    switch (error.default_error_condition().value()) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return WriteFailure::NoRoom;
    case EROFS:
    case EACCES:
    case EPERM: return WriteFailure::ReadOnly;
    case ENOENT:
    case ENOTDIR: return WriteFailure::NoFolder;
    default: return WriteFailure::Other;
    }
}

} // namespace

WriteResult<ItemId> CardWriter::create(const Edit& edit) {
    const std::string uid = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
    const std::string name = uid + std::string(kNewCardEnding);
    const std::optional<StoredCard> card = finished(name, edit(vcard::Card(vcard::blank_card(uid))));
    if (!card) return WriteFailure::Unfit;
    std::error_code ignored; // The save fails then, and says why.
    std::filesystem::create_directories(folder_, ignored);
    if (const std::error_code error = try_replace_file(folder_ / name, card->text)) return failure_of(error);
    return catalog_.note_created(*card);
}

bool CardWriter::is_blank(ItemId id) {
    const std::optional<StoredCard> card = catalog_.fetch(id);
    if (!card || !card->name.ends_with(kNewCardEnding)) return false;
    const std::string_view uid = std::string_view(card->name).substr(0, card->name.size() - kNewCardEnding.size());
    return vcard::is_blank_card(vcard::Card(card->text), uid);
}

WriteResult<> CardWriter::change(ItemId id, const Edit& edit) {
    return patiently([&] { return try_change(id, edit); });
}

WriteResult<> CardWriter::remove(ItemId id) {
    return patiently([&] { return try_remove(id); });
}

// A program that rewrites a card in place leaves it half-written for a moment, and one that writes it while we do
// makes us start again from theirs. Either is soon done; the UI waits for it less than a fifth of a second.
WriteResult<> CardWriter::patiently(const std::function<WriteResult<>()>& attempt) {
    WriteResult<> result = attempt();
    for (int attempts = 1; attempts < kAttempts && result.failure() == WriteFailure::Rewritten; ++attempts) {
        sleep_for(kPause);
        result = attempt();
    }
    if (result.failure() == WriteFailure::Rewritten) {
        report_failure("cannot save a card in", folder_, "another program keeps changing it");
    }
    return result;
}

WriteResult<> CardWriter::try_change(ItemId id, const Edit& edit) {
    const std::optional<StoredCard> old = catalog_.fetch(id);
    if (!old) return missing(id);
    const std::optional<std::string> edited = edit(vcard::Card(old->text));
    if (edited == old->text) return {};

    const std::optional<StoredCard> card = finished(old->name, edited);
    if (!card) return WriteFailure::Unfit;
    const auto is_current = [&] {
        std::string text;
        return !CardFolder(folder_).read(old->name, text) && text == old->text;
    };
    const std::error_code error = try_replace_file(folder_ / card->name, card->text, is_current);
    if (error) return error == std::errc::operation_canceled ? WriteFailure::Rewritten : failure_of(error);
    catalog_.note_changed(id, *card);
    return {};
}

WriteResult<> CardWriter::try_remove(ItemId id) {
    const std::optional<StoredCard> card = catalog_.fetch(id);
    if (!card) return missing(id);
    if (!discard_file(folder_ / card->name)) return WriteFailure::Trash;
    catalog_.note_deleted(id);
    return {};
}

WriteFailure CardWriter::missing(ItemId id) const {
    if (catalog_.is_being_written(id)) return WriteFailure::Rewritten;
    report_failure("cannot change a card in", folder_, "it is gone or cannot be read");
    return WriteFailure::Gone;
}

std::optional<StoredCard> CardWriter::finished(const std::string& name,
                                               const std::optional<std::string>& edited) const {
    const vcard::Card card(edited ? std::string_view(*edited) : "");
    if (card.defect() == vcard::Defect::None) {
        std::string text = with_revision(card, utc_now());
        if (text.size() <= kMaxCardBytes) return StoredCard{name, std::move(text)};
    }
    report_failure("cannot save", folder_ / name, "the card could not be read back after this change");
    return std::nullopt;
}

} // namespace kivrel::platform
