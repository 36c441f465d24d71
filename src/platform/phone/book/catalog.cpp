/*
 * Keeps contact ids matched to files by comparing content hashes with what was last listed. Names
 * go through `read_cards`; a file with unchanged content keeps its id, and others release theirs
 * and claim one again as newcomers. `files_` and `listings_` mirror each other, with a listing
 * pointing at its key in `files_`. A released contact stays listed without a name until its
 * deadline in `missing_`, so a rename can give it back its id without a notice, and
 * `expire_missing` reports those that did not return. The `note_` methods record the book's own
 * writes at once, so that a later comparison finds nothing new in them.
 */
#include "platform/phone/book/catalog.h"

#include <algorithm>
#include <utility>

#include "platform/system/failure.h"

namespace kivrel::platform {
namespace {

/// A card can turn out to be changed, then to have moved, and then be read.
constexpr int kFetchAttempts = 4;

} // namespace

Catalog::Catalog(std::filesystem::path folder, ItemIds& ids, const NoticeHandler& handler)
    : folder_(std::move(folder)), ids_(ids), handler_(handler) {}

std::vector<ContactItem> Catalog::compare_all() {
    const CardFolder folder(folder_);
    // A folder that does not exist is no failure: it gives no names, and the listed cards are
    // released below.
    if (folder.error() && folder.error() != std::errc::no_such_file_or_directory) {
        report_failure("cannot read", folder_, folder.error());
    }
    std::vector<std::string> names = folder.card_names();
    for (const auto& [id, listing] : listings_) {
        // The search relies on `card_names` being sorted. Releasing inside the loop is possible
        // because it alters the listing but does not erase it from `listings_`.
        if (listing.name && !std::ranges::binary_search(names, *listing.name)) release(id);
    }
    files_.reserve(names.size());
    listings_.reserve(names.size());
    std::vector<ContactItem> items = compare(folder, std::move(names));
    // Set only after the comparison, since `notify` stays silent until then; otherwise the first
    // reading would announce the whole folder as new.
    is_filled_ = true;
    return items;
}

void Catalog::compare(std::vector<std::string> names) {
    if (!names.empty()) compare(CardFolder(folder_), std::move(names));
}

// Works in two passes, so that the ids of vanished and changed files are released before any
// newcomer claims one. When a.vcf has become b.vcf, the first pass releases the id of a.vcf and
// the claim can then give it to b.vcf, whatever the order of the names. An id of 0 marks a file
// that has none yet.
std::vector<ContactItem> Catalog::compare(const CardFolder& folder, std::vector<std::string> names) {
    std::vector<CardReading> readings = read_cards(folder, names);
    std::vector<ItemId> ids(names.size());
    std::vector<Identity> newcomers;
    for (std::size_t i = 0; i < names.size(); ++i) {
        report_skipped(names[i], readings[i]);
        ids[i] = keep_or_release(names[i], readings[i]).value_or(0);
        if (ids[i] == 0 && readings[i].is_card()) newcomers.push_back(readings[i].identity);
    }

    // Claimed in one batch, with the ids in the order of `newcomers`. The second loop takes them
    // in that same order, so its conditions for taking one must match those for adding a newcomer
    // above.
    const std::vector<ItemId> claimed = ids_.claim(newcomers);
    auto next_claimed = claimed.begin();
    std::vector<ContactItem> items;
    items.reserve(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (!readings[i].is_card()) continue;
        if (ids[i] == 0) {
            ids[i] = *next_claimed++;
            list(ids[i], std::move(names[i]), readings[i].content, ItemNotice::CreatedRemote);
        }
        items.push_back({ids[i], std::move(readings[i].values)});
    }
    return items;
}

// A file that has changed may hold somebody else now, so its card has to claim an id like any new one. One that is
// cut short keeps its listing for a while, as another program may be writing it in place; but if it stays so, as a
// writer that was killed or met a full disk leaves it, it is no card, as it would not be after a restart.
std::optional<ItemId> Catalog::keep_or_release(const std::string& name, const CardReading& reading) {
    const auto file = files_.find(name);
    if (file == files_.end()) return std::nullopt;
    const ItemId id = file->second;
    if (reading.defect == vcard::Defect::Incomplete) {
        const TimePoint now = uptime();
        // `try_emplace` keeps the first deadline, so reading a file that is still cut short does
        // not prolong its grace.
        const TimePoint deadline = cut_short_.try_emplace(id, now + AddressBook::kRewriteGrace).first->second;
        if (deadline > now) return id;
        release(id);
        // Replaces the new grace that `release` has just given, so that `expire_missing` can drop
        // the contact in the same call.
        missing_[id] = deadline; // it has had its grace
        return std::nullopt;
    }
    cut_short_.erase(id);
    if (reading.is_card() && reading.content == listings_.at(id).content) return id;
    release(id);
    return std::nullopt;
}

// The contact must have a file at this point, as its name is dereferenced. The name is cleared
// along with the entry in `files_`, or it would point at a destroyed key.
void Catalog::release(ItemId id) {
    files_.erase(files_.find(*std::exchange(listings_.at(id).name, nullptr)));
    cut_short_.erase(id);
    missing_[id] = uptime() + AddressBook::kRewriteGrace;
    ids_.release(id);
}

void Catalog::list(ItemId id, std::string name, std::size_t content, ItemNotice if_new) {
    const auto [listing, is_new] = listings_.try_emplace(id);
    // Compared before the listing is overwritten. A contact that returns under another file name
    // with the same content causes no notice.
    const bool has_changed = listing->second.content != content;
    // The address of a key in an `unordered_map` survives rehashing, so the pointer holds until
    // `release` erases the entry.
    listing->second = {&files_.insert_or_assign(std::move(name), id).first->first, content};
    missing_.erase(id);
    if (is_new || has_changed) notify(is_new ? if_new : ItemNotice::ChangedRemote, id);
}

std::optional<Catalog::TimePoint> Catalog::expire_missing() {
    const TimePoint now = uptime();
    // The names are copied out first because `compare` can erase from `cut_short_`, which would
    // upset the loop over it.
    std::vector<std::string> overdue; // read once more, in case they are whole now
    std::optional<TimePoint> next;
    for (const auto& [id, deadline] : cut_short_) {
        if (deadline <= now) {
            overdue.push_back(*listings_.at(id).name);
        } else {
            next = std::min(next.value_or(deadline), deadline);
        }
    }
    compare(std::move(overdue));
    for (auto missing = missing_.begin(); missing != missing_.end();) {
        // A copy, not a reference, as the id is still needed after its entry is erased.
        const auto [id, deadline] = *missing;
        if (deadline > now) {
            next = std::min(next.value_or(deadline), deadline);
            ++missing;
        } else {
            missing = missing_.erase(missing);
            listings_.erase(id);
            notify(ItemNotice::DeletedRemote, id);
        }
    }
    return next;
}

// Returns text only when its hash matches the listing, so the id and the text belong together. On
// a mismatch the file is compared again, which may move the id elsewhere or end it, and the next
// attempt starts from the new listing. A card that stays cut short uses up the attempts and gives
// nothing, while `is_being_written` then tells why.
std::optional<StoredCard> Catalog::fetch(ItemId id) {
    for (int attempt = 0; attempt < kFetchAttempts && listings_.contains(id); ++attempt) {
        if (!listings_.at(id).name) compare_all();
        const Listing listing = listings_.at(id);
        if (!listing.name) break;
        // The name is copied, since a comparison may erase the key that the listing points at.
        StoredCard card{*listing.name};
        if (!CardFolder(folder_).read(card.name, card.text) && content_hash(card.text) == listing.content) {
            cut_short_.erase(id); // whole again, so a later rewrite has a grace of its own
            return card;
        }
        compare({card.name});
    }
    return std::nullopt;
}

ItemId Catalog::note_created(const StoredCard& card) {
    const CardReading reading = read_card(card.name, card.text);
    const ItemId id = ids_.claim({&reading.identity, 1}).front();
    list(id, card.name, reading.content, ItemNotice::CreatedLocal);
    return id;
}

// The id is kept however much the edit changed the name or addresses; no new claim is made, and
// the stored identity follows the card. The contact must be listed, or `at` throws.
void Catalog::note_changed(ItemId id, const StoredCard& card) {
    const CardReading reading = read_card(card.name, card.text);
    listings_.at(id).content = reading.content;
    ids_.update(id, reading.identity);
    notify(ItemNotice::ChangedLocal, id);
}

void Catalog::note_deleted(ItemId id) {
    release(id);
    // `release` has just entered the id here; left in, it would later be reported as deleted
    // remotely as well.
    missing_.erase(id);
    listings_.erase(id);
    notify(ItemNotice::DeletedLocal, id);
}

void Catalog::report_skipped(const std::string& name, const CardReading& reading) {
    if (reading.is_card() || reading.is_absent()) {
        // Forgotten once the file is whole or gone, so the same problem is reported again if it
        // returns.
        problems_.erase(name);
    } else if (const std::string problem = reading.problem(); std::exchange(problems_[name], problem) != problem) {
        report_failure("skipped", folder_ / name, problem);
    }
}

void Catalog::notify(ItemNotice notice, ItemId id) const {
    if (is_filled_ && handler_) handler_(notice, id);
}

} // namespace kivrel::platform
