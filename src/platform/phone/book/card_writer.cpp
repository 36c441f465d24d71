#include "platform/phone/book/card_writer.h"

#include <QUuid>

#include "platform/phone/book/trash.h"
#include "platform/phone/vcard/editing.h"
#include "platform/system/clock.h"
#include "platform/system/failure.h"
#include "platform/system/files.h"

namespace kivrel::platform {
namespace {

constexpr int kSaveAttempts = 5;

/// A new card's file is named after its UID.
constexpr std::string_view kNewCardEnding = ".vcf";

} // namespace

std::optional<ItemId> CardWriter::create(const Edit& edit) {
    const std::string uid = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
    const std::string name = uid + std::string(kNewCardEnding);
    const std::optional<StoredCard> card = finished(name, edit(vcard::Card(vcard::blank_card(uid))));
    std::error_code ignored; // The save fails then, and says why.
    std::filesystem::create_directories(folder_, ignored);
    if (!card || !replace_file(folder_ / name, card->text)) return std::nullopt;
    return catalog_.note_created(*card);
}

bool CardWriter::is_blank(ItemId id) {
    const std::optional<StoredCard> card = catalog_.fetch(id);
    if (!card || !card->name.ends_with(kNewCardEnding)) return false;
    const std::string_view uid = std::string_view(card->name).substr(0, card->name.size() - kNewCardEnding.size());
    return vcard::is_blank_card(vcard::Card(card->text), uid);
}

bool CardWriter::change(ItemId id, const Edit& edit) {
    for (int attempt = 0; attempt < kSaveAttempts; ++attempt) {
        const Outcome outcome = try_change(id, edit);
        if (outcome != Outcome::Overtaken) return outcome == Outcome::Done;
    }
    report_failure("cannot save a card in", folder_, "another program keeps changing it");
    return false;
}

bool CardWriter::remove(ItemId id) {
    const std::optional<StoredCard> card = fetch_to_change(id);
    if (!card || !discard_file(folder_ / card->name)) return false;
    catalog_.note_deleted(id);
    return true;
}

std::optional<StoredCard> CardWriter::fetch_to_change(ItemId id) {
    std::optional<StoredCard> card = catalog_.fetch(id);
    if (!card) report_failure("cannot change a card in", folder_, "it is gone or cannot be read");
    return card;
}

CardWriter::Outcome CardWriter::try_change(ItemId id, const Edit& edit) {
    const std::optional<StoredCard> old = fetch_to_change(id);
    if (!old) return Outcome::Failed;
    const std::optional<std::string> edited = edit(vcard::Card(old->text));
    if (edited == old->text) return Outcome::Done;

    const std::optional<StoredCard> card = finished(old->name, edited);
    bool is_current = true;
    const auto check = [&] {
        std::string text;
        is_current = !CardFolder(folder_).read(old->name, text) && text == old->text;
        return is_current;
    };
    if (!card || !replace_file(folder_ / card->name, card->text, check)) {
        return is_current ? Outcome::Failed : Outcome::Overtaken;
    }
    catalog_.note_changed(id, *card);
    return Outcome::Done;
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
